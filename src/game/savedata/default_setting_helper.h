// Keeps the settings store in the save file. Progress is never lost to it: a save replaces the file in one step or not
// at all, and a file that cannot be read is kept under another name before anything replaces it. A copy that cannot
// be kept is reported once and holds no save back, or all the progress of the run would be lost for it.
#pragma once

#include <filesystem>

#include "framework/setting/setting_component.h"

namespace qv {

class DefaultSettingHelper : public SettingHelperBase {
 public:
  // Off from the moment a downloaded archive has replaced the file until the restart that loads it.
  static inline bool EnableSaveData = true;

  static std::filesystem::path FilePath();

  bool Load(SettingMap& settings) override;
  bool Save(const SettingMap& settings) override;
  void KeepDamagedCopy() override {
    if (!m_copyFailed) m_copyFailed = !TryKeepCopy();
  }

 private:
  static bool TryKeepCopy();

  bool m_copyFailed = false;  // and was reported: it is not tried again
};

}  // namespace qv
