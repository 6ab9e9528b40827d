// Reads the configuration, the dictionary of the current language and every table.
#pragma once

#include <map>

#include "game/shell/procedures/procedure_base.h"

namespace qv {

class ProcedurePreload : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

 private:
  void OnEnter() override;
  void OnUpdate(float, float) override;
  void OnLeave(bool isShutdown) override;

  // `kind` names that sort of item in the log.
  template <class Success, class Failure>
  void Expect(const char* kind);
  void PreloadResources();
  void LoadConfig(std::string_view configName);
  void LoadDictionary(std::string_view dictionaryName);
  void LoadDataTable(std::string_view dataTableName);
  void OnLoaded(std::string_view kind, const std::string& assetName);
  void OnFailed(std::string_view kind, const std::string& assetName, const std::string& errorMessage);

  std::map<std::string, bool> m_LoadedFlag;  // by asset path
  int m_loadSuccessCount = 0;
  bool m_hasFailed = false;
};

}  // namespace qv
