/*
 * Keeps the record of earlier bakes as tagged text between a heading and an ending. Each job's own
 * line comes first, followed by its inputs, assets and requirements. Loading hangs each of those
 * on the job line last seen, so the order of lines carries meaning. A text that lacks the heading
 * or the ending, as after a write that was cut short, loads as no stamps.
 */
#include "bake/driver/stamps.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace qv::bake {
namespace {

// Each line is a tag and two tab-separated cells. An input's tag is its kind.
constexpr char kJobTag = 'J';
constexpr char kAssetTag = 'A';
constexpr char kRequirementTag = 'R';
// Changing this line makes every job run again.
constexpr std::string_view kHeading = "Bake stamps 1\n";
constexpr std::string_view kEnding = "End\n";

}  // namespace

Stamps LoadStamps(const std::filesystem::path& file) {
  const std::string text = std::filesystem::exists(file) ? ReadFile(file) : "";
  if (!text.starts_with(kHeading) || !text.ends_with(kEnding)) return {};

  Stamps stamps;
  Stamp* stamp = nullptr;
  for (const std::string_view line : Split(text, '\n')) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    // The heading and the ending hold no tabs, so they drop out here. Three cells also mean that
    // the line has a first character to read as its tag.
    if (cells.size() != 3) continue;
    const char tag = line.front();
    const std::string key(cells[1]);
    const std::string value(cells[2]);
    if (tag == kJobTag) stamp = &stamps[key];
    if (!stamp) return {};
    switch (tag) {
      case kJobTag: stamp->Fingerprint = value; break;
      case kAssetTag: stamp->Assets[key] = value; break;
      case kRequirementTag: stamp->Requirements.push_back({key, value}); break;
      // The input tags F, L and C differ from J, A and R, so they can share one column.
      default: stamp->Inputs[{static_cast<Input::Type>(tag), key}] = value;
    }
  }
  return stamps;
}

void SaveStamps(const std::filesystem::path& file, const Stamps& stamps) {
  std::string text(kHeading);
  const auto addLine = [&](char tag, std::string_view key, std::string_view value) {
    text += fmt::format("{}\t{}\t{}\n", tag, key, value);
  };
  for (const auto& [job, stamp] : stamps) {
    addLine(kJobTag, job, stamp.Fingerprint);
    for (const auto& [input, hash] : stamp.Inputs) addLine(static_cast<char>(input.Kind), input.Name, hash);
    for (const auto& [asset, hash] : stamp.Assets) addLine(kAssetTag, asset, hash);
    for (const auto& [asset, place] : stamp.Requirements) addLine(kRequirementTag, asset, place);
  }
  WriteFile(file, text.append(kEnding));
}

}  // namespace qv::bake
