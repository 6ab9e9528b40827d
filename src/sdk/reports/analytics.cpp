/*
 * Writes each event as a copy of m_common with its name and value added, so Init and SetUser
 * affect only the events tracked after them.
 */
#include "sdk/reports/analytics.h"

namespace qv {

void FileAnalytics::Init(const Setup& setup) {
  m_common.Set("client", setup.ClientID);
  m_common.Set("channel", setup.Channel);
  m_common.Set("version", setup.GameVersion);
}

void FileAnalytics::SetUser(const std::string& userID, const std::string& name) {
  m_common.Set("user", userID);
  m_common.Set("name", name);
}

void FileAnalytics::TrackEvent(const std::string& name, const std::string& value) {
  Json record = m_common;
  record.Set("event", name);
  record.Set("value", value);
  m_file.Append(std::move(record));
}

}  // namespace qv
