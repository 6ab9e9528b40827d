// Values in the settings store that belong to one calendar day. Each is stored under the day, a label and its kind,
// and that name is added to a list; only listed names are read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/framework_component.h"

namespace qv {

class DateDataComponent : public FrameworkComponent {
 public:
  std::string DateData = "AllDateData";  // the setting that holds the list

  void Describe(Fields& fields) override { fields("DateData", DateData); }

  std::uint64_t GenericID() { return m_id++; }

  // The list starts and ends with a tab, so its first and last labels are empty.
  std::vector<std::string> GetAllDateDataLabel() const;
  bool HasDateDataLabel(std::string_view label) const;
  // False for a label that is empty or already listed.
  bool AddDateDataLabel(std::string_view label);

  void SetOrAddDateDataOnToday(std::string_view label, int value);
  void SetOrAddDateDataOnToday(std::string_view label, float value);
  void SetOrAddDateDataOnToday(std::string_view label, bool value);
  void SetOrAddDateDataOnToday(std::string_view label, std::string value);
  void SetOrAddDateDataOnToday(std::string_view label, const char* value) {
    SetOrAddDateDataOnToday(label, std::string(value));
  }

  std::optional<int> GetIntDateDataByDateDay(std::string_view label, Clock::WallTime date) const;
  std::optional<float> GetFloatDateDataByDateDay(std::string_view label, Clock::WallTime date) const;
  std::optional<bool> GetBoolDateDataByDateDay(std::string_view label, Clock::WallTime date) const;
  std::optional<std::string> GetStringDateDataByDateDay(std::string_view label, Clock::WallTime date) const;

  int GetOrAddTodayCount(std::string_view label);
  void SetTodayCount(std::string_view label, int count) { SetOrAddDateDataOnToday(label, count); }

 private:
  // Both answer the name of the setting.
  std::string ListToday(std::string_view label, std::string_view kind);
  std::optional<std::string> FindListed(std::string_view label, std::string_view kind, Clock::WallTime date) const;

  std::uint64_t m_id = 0;
};

}  // namespace qv
