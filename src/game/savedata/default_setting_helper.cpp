#include "game/savedata/default_setting_helper.h"

#include "engine/core/files.h"
#include "framework/framework.h"
#include "game/savedata/save_file.h"

namespace qv {
namespace {

constexpr std::string_view kFileName = "Quorvane.dat";

// A file that cannot even be looked for may well be there.
bool IsMissing(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

// Earlier copies stay, and the same bytes are kept only once.
void KeepCopyOf(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  for (int number = 1;; ++number) {
    const std::filesystem::path copy = fmt::format("{}.damaged-{}", file.string(), number);
    if (IsMissing(copy)) {
      WriteFile(copy, bytes, Durability::FlushedToDisk);
      return Log::Warning("A copy of the damaged save file was kept as {}.", copy.string());
    }
    if (ReadFile(copy) == bytes) return;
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
  if (m_copyIsDue) KeepDamagedCopy();
  if (m_copyIsDue) return false;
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
