// What the online services share.
#pragma once

#include <filesystem>
#include <string>

#include "framework/framework.h"
#include "framework/setting/setting_component.h"
#include "game/events/startup_events.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"

namespace qv::online {

inline const std::filesystem::path& DataFolder() { return Framework::Get().Options().DataFolder; }
inline bool IsDevelopmentRun() { return Framework::Get().Options().Development; }
inline const DRServerConfig& ServerConfig() { return *MyGameEntry::MyDataTable->ServerConfig; }

// Written in the framework's next update, in order with the events that are queued around it.
inline void QueueLogLine(std::string line) { Queue(RequestPrintLogEventArgs{.Log = {std::move(line)}}); }
inline void QueueErrorLine(std::string line) {
  Queue(RequestPrintLogEventArgs{.PrintType = LogType::Error, .Log = {std::move(line)}});
}

// A saved object that is missing or cannot be read starts anew.
template <class T>
T ReadSaved(std::string_view key) {
  T object;
  Guarded(key, [&] { object = MyGameEntry::Setting->GetObject(key, T{}); });
  return object;
}

}  // namespace qv::online
