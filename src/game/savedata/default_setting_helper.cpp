#include "game/savedata/default_setting_helper.h"

#include "engine/core/files.h"
#include "framework/framework.h"
#include "game/savedata/save_file.h"

namespace qv {
namespace {

constexpr std::string_view kFileName = "Quorvane.dat";

std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::status(path, ignored).type();
}

// A file that cannot even be looked for may well be there.
bool IsMissing(const std::filesystem::path& path) { return TypeOf(path) == std::filesystem::file_type::not_found; }

// Under the first free number: earlier copies stay, the same bytes are kept only once, and whatever else holds a
// number, a folder say, is passed over. What is no file at all cannot be copied, so it is moved aside whole.
void KeepCopyOf(const std::filesystem::path& file) {
  using std::filesystem::file_type;
  const bool isFile = TypeOf(file) == file_type::regular;
  const std::string bytes = isFile ? ReadFile(file) : std::string();
  for (int number = 1;; ++number) {
    const std::filesystem::path copy = fmt::format("{}.damaged-{}", file.string(), number);
    const file_type taken = TypeOf(copy);
    if (taken == file_type::not_found && isFile) {
      WriteFile(copy, bytes, Durability::FlushedToDisk);
      return Log::Warning("A copy of the damaged save file was kept as {}.", copy.string());
    }
    if (taken == file_type::not_found) {
      std::filesystem::rename(file, copy);
      return Log::Warning("The damaged save file was moved aside to {}.", copy.string());
    }
    if (isFile && taken == file_type::regular && ReadFile(copy) == bytes) return;
  }
}

}  // namespace

std::filesystem::path DefaultSettingHelper::FilePath() { return Framework::Get().Options().DataFolder / kFileName; }

bool DefaultSettingHelper::Load(SettingMap& settings) {
  if (IsMissing(FilePath())) return true;
  try {
    DecodeSaveFile(ReadFile(FilePath()), settings);
    return true;
  } catch (const DataError& error) {
    Log::Warning("Load settings failure with exception '{0}'.", error.what());
    KeepDamagedCopy();
    return false;
  }
}

bool DefaultSettingHelper::Save(const SettingMap& settings) {
  if (!EnableSaveData) return false;
  try {
    WriteFile(FilePath(), EncodeSaveFile(settings), Durability::FlushedToDisk);
    return true;
  } catch (const DataError& error) {
    Log::Warning("Save settings failure with exception '{0}'.", error.what());
    return false;
  }
}

bool DefaultSettingHelper::TryKeepCopy() {
  return IsMissing(FilePath()) || Guarded("Keeping a copy of the damaged save file", [] { KeepCopyOf(FilePath()); });
}

}  // namespace qv
