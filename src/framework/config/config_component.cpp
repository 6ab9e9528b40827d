/*
 * Keeps names and values read from tab-separated text and looks them up, with a fallback for names
 * it does not hold.
 */
#include "framework/config/config_component.h"

#include "engine/core/text.h"

namespace qv {

void ConfigComponent::ReadData(const std::string& assetName, int priority, Tracked* requester) {
  ComponentRegistry::Find<ResourceComponent>()->ReadData<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>(
      assetName, priority, requester, [this](std::string_view text) { ParseData(text); });
}

std::string ConfigComponent::GetString(std::string_view name, std::string_view fallback) const {
  const auto value = m_values.find(name);
  return std::string(value == m_values.end() ? fallback : value->second);
}

void ConfigComponent::ParseData(std::string_view text) {
  for (const DataLine& line : DataLines(text)) {
    const std::vector<std::string_view> cells = Split(line.Text, '\t');
    // emplace keeps an existing value, so a repeated name throws instead of replacing it, even one
    // from an earlier text. The lines before the faulty one stay stored.
    if (cells.size() != 2 || !m_values.emplace(cells[0], cells[1]).second) {
      throw DataError(fmt::format("line {}: expected a new name, a tab and a value", line.Number));
    }
  }
}

}  // namespace qv
