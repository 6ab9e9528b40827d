// Keeps the settings store in the save file. Progress is never lost to it: a save replaces the file in one step or not
// at all, and a file that cannot be read, wholly or in one value, is kept under another name once before anything
// replaces it. A copy that cannot be kept yet is reported once and tried again before every save, and the file is not
// replaced until it is kept. A save that keeps failing for the same reason is reported once.
#pragma once

#include <filesystem>
#include <string>

#include "framework/setting/setting_component.h"

namespace qv {

class DefaultSettingHelper : public SettingHelperBase {
 public:
  // Off from the moment a downloaded archive has replaced the file until the restart that loads it.
  static inline bool EnableSaveData = true;

  static std::filesystem::path FilePath();

  bool Load(SettingMap& settings) override;
  bool Save(const SettingMap& settings) override;
  void KeepDamagedCopy() override;

 private:
  bool TryKeepCopy();

  bool m_copyWanted = false;  // the file at the path is damaged and has no copy yet
  bool m_copyKept = false;    // in this run
  bool m_copyFailureReported = false;
  std::string m_saveFailure;  // since the last save that was written
};

}  // namespace qv
