#include "game/savedata/default_setting_helper.h"

#include "engine/core/files.h"
#include "framework/framework.h"
#include "game/savedata/save_file.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "Quorvane.dat";
// Copies are looked for under this many numbers at most: a folder that answers every look oddly must not hold the game.
constexpr int kMostCopies = 1000;

FileLook LookFor(const fs::path& path) {
  FileLook look = LookAt(path);
  if (look.Error) throw DataError(fmt::format("{}: cannot look: {}", path.string(), look.Error.message()));
  return look;
}

bool HoldsBytes(const fs::path& copy, const FileLook& look, const std::string& bytes) {
  if (!look.IsFile() || look.Size != bytes.size()) return false;
  try {
    return ReadFile(copy) == bytes;
  } catch (const DataError&) {
    return false;
  }
}

std::optional<std::string> BytesOf(const fs::path& file, const FileLook& look) {
  if (!look.IsFile()) return std::nullopt;
  try {
    return ReadFile(file);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

void MoveAside(const fs::path& file, const fs::path& copy) {
  MoveFile(file, copy);
  Log::Warning("The damaged save file was moved aside to {}.", copy.string());
}

// A file that can be read keeps its place, so that a save which then fails too leaves the next launch what it could
// read: on a full disk its copy is a second name, which takes no room.
void CopyReadable(const fs::path& file, const fs::path& copy, const std::string& bytes) {
  try {
    WriteFile(copy, bytes, Durability::FlushedToDisk);
  } catch (const DataError& written) {
    try {
      LinkFile(file, copy);
    } catch (const DataError& linked) {
      throw DataError(fmt::format("no copy could be written ({}) or named ({})", written.what(), linked.what()));
    }
  }
  Log::Warning("A copy of the damaged save file was kept as {}.", copy.string());
}

// Under the first free number: earlier copies stay, the same bytes are kept only once, and whatever else holds a
// number, a folder say, is passed over. What cannot be read (no file at all, a link to nothing, or a file that the
// player may not read) cannot be copied, so it is moved aside whole: that takes no room and works whatever it is and
// whoever owns it, wherever a save could replace it.
void KeepCopyOf(const fs::path& file) {
  const FileLook look = LookFor(file);
  if (look.IsMissing()) return;
  const std::optional<std::string> bytes = BytesOf(file, look);
  for (int number = 1; number <= kMostCopies; ++number) {
    const fs::path copy = fmt::format("{}.damaged-{}", file.string(), number);
    const FileLook taken = LookFor(copy);
    if (taken.IsMissing() && bytes) return CopyReadable(file, copy, *bytes);
    if (taken.IsMissing()) return MoveAside(file, copy);
    if (bytes && HoldsBytes(copy, taken, *bytes)) return;
  }
  throw DataError(fmt::format("{}: every number up to {} is taken", file.string(), kMostCopies));
}

}  // namespace

fs::path DefaultSettingHelper::FilePath() { return Framework::Get().Options().DataFolder / kFileName; }

bool DefaultSettingHelper::Load(SettingMap& settings) {
  if (LookAt(FilePath()).IsMissing()) return true;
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
  if (!EnableSaveData || Framework::Get().DataFolderInUse()) return false;
  // A damaged save is never replaced while no copy of it exists: what it still holds may be all the player has.
  if (m_copyWanted && !TryKeepCopy()) return false;
  try {
    WriteFile(FilePath(), EncodeSaveFile(settings), Durability::FlushedToDisk);
    m_saveFailure.clear();
    return true;
  } catch (const DataError& error) {
    // Saves come often: a fault that stays is told of once.
    if (std::exchange(m_saveFailure, error.what()) != error.what()) {
      Log::Warning("Save settings failure with exception '{0}'.", error.what());
    }
    return false;
  }
}

// The file that this run loaded is copied once: a later value of it that cannot be read is in that copy already,
// and the file may have been saved since, without the first one.
void DefaultSettingHelper::KeepDamagedCopy() {
  if (m_copyKept || Framework::Get().DataFolderInUse()) return;
  m_copyWanted = true;
  TryKeepCopy();
}

// A folder that could not be written, say, may take the copy by the next save.
bool DefaultSettingHelper::TryKeepCopy() {
  try {
    KeepCopyOf(FilePath());
    m_copyWanted = false;
    m_copyKept = true;
    return true;
  } catch (const DataError& error) {
    if (!std::exchange(m_copyFailureReported, true))
      Log::Error("Keeping a copy of the damaged save file: {}. Progress is not saved until it can be kept.",
                 error.what());
    return false;
  }
}

}  // namespace qv
