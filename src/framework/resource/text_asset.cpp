#include "framework/resource/text_asset.h"

#include "engine/core/assets.h"

namespace qv {

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
  return std::make_shared<TextAsset>(TextAsset{Assets::Get().Read(path)});
}

std::vector<DataLine> DataLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<DataLine> lines;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.empty() && line.front() != '#') lines.push_back({number, line});
    text.remove_prefix(line.size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

}  // namespace qv
