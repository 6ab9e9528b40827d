/*
 * Stores values in MyGameEntry::Setting under names built from kind and key, and keeps the keys in
 * one more setting as a separated list. Setters for numbers and flags pass through Accept, which
 * lists the key first; getters go straight to the store and do not consult the list.
 * SaveArchivesData and the auto-save routine ask the store to save.
 */
#include "game/savedata/archives_component.h"

#include "game/events/progress_events.h"
#include "game/savedata/name_list.h"

namespace qv {

using namespace savedata;
using enum ArchivesType;

namespace {

// The separator is refused because a key containing it would read back from the list as two keys.
bool IsValidKey(std::string_view key) { return !key.empty() && key.find(kNameSeparator) == key.npos; }

// The kind is part of the name, so one key can hold four independent values: "coins" as an int is
// stored under "ArchiveIntcoins".
std::string SettingName(ArchivesType type, std::string_view key) { return fmt::format("{}{}", type, key); }

}  // namespace

void ArchivesComponent::Describe(Fields& fields) {
  fields("ArchivesName", ArchivesName);
  fields("AutoSaveTimeThreshold", AutoSaveTimeThreshold);
}

void ArchivesComponent::OnStarted() {
  Subscribe<SaveAllArchivesDataEventArgs>(this, &ArchivesComponent::SaveArchivesData);
}

std::vector<std::string> ArchivesComponent::GetAllArchivesKey() const { return ListedNames(ArchivesName); }

bool ArchivesComponent::HasArchiveKey(std::string_view key) const { return IsListed(ArchivesName, key); }

bool ArchivesComponent::AddArchiveKey(std::string_view key) {
  if (!IsValidKey(key) || HasArchiveKey(key)) return false;
  std::string list = NameListText(ArchivesName);
  // The separator goes only between keys, so the first key stands alone and the list has no empty
  // entries.
  if (!list.empty()) list += kNameSeparator;
  MyGameEntry::Setting->SetString(ArchivesName, list.append(key));
  return true;
}

// The result of AddArchiveKey is ignored because it is also false for a key already listed, which
// is fine to set again. Only validity decides.
bool ArchivesComponent::Accept(std::string_view key) {
  AddArchiveKey(key);
  return IsValidKey(key);
}

bool ArchivesComponent::AddOrSetArchiveKey(std::string_view key, std::string value) {
  return Accept(key) && SetArchiveKey(key, std::move(value));
}

// Does not go through Accept, so a key set only here can be read back but is missing from
// GetAllArchivesKey. AddOrSetArchiveKey lists it first.
bool ArchivesComponent::SetArchiveKey(std::string_view key, std::string value) {
  if (!IsValidKey(key)) return false;
  MyGameEntry::Setting->SetString(SettingName(ArchiveString, key), std::move(value));
  return true;
}

bool ArchivesComponent::SetArchiveKey(std::string_view key, int value) {
  if (!Accept(key)) return false;
  MyGameEntry::Setting->SetInt(SettingName(ArchiveInt, key), value);
  return true;
}

bool ArchivesComponent::SetArchiveKey(std::string_view key, float value) {
  if (!Accept(key)) return false;
  MyGameEntry::Setting->SetFloat(SettingName(ArchiveFloat, key), value);
  return true;
}

bool ArchivesComponent::SetArchiveKey(std::string_view key, bool value) {
  if (!Accept(key)) return false;
  MyGameEntry::Setting->SetBool(SettingName(ArchiveBool, key), value);
  return true;
}

std::string ArchivesComponent::GetArchiveKeyString(std::string_view key, std::string_view fallback) const {
  return IsValidKey(key) ? MyGameEntry::Setting->GetString(SettingName(ArchiveString, key), fallback) : "";
}

int ArchivesComponent::GetArchiveKeyInt(std::string_view key, int fallback) const {
  return IsValidKey(key) ? MyGameEntry::Setting->GetInt(SettingName(ArchiveInt, key), fallback) : fallback;
}

float ArchivesComponent::GetArchiveKeyFloat(std::string_view key, float fallback) const {
  return IsValidKey(key) ? MyGameEntry::Setting->GetFloat(SettingName(ArchiveFloat, key), fallback) : fallback;
}

bool ArchivesComponent::GetArchiveKeyBool(std::string_view key, bool fallback) const {
  return IsValidKey(key) ? MyGameEntry::Setting->GetBool(SettingName(ArchiveBool, key), fallback) : fallback;
}

void ArchivesComponent::SaveArchivesData() {
  MyGameEntry::Setting->Save();
  Log::Info("保存全部");
}

void ArchivesComponent::StartOrStopAutoSave(bool on) {
  m_autoSave.StartOrStop(*this, on, ExcuteAutoSaveArchivesData());
}

// Waits before it saves, so the first save comes one full interval after the start. The interval
// is read anew each round, so a change counts from the next wait. The loop has no end of its own
// and runs until m_autoSave stops it.
Routine ArchivesComponent::ExcuteAutoSaveArchivesData() {
  while (true) {
    co_await Seconds(AutoSaveTimeThreshold);
    MyGameEntry::Setting->Save();
    Log::Info("自动保存");
  }
}

}  // namespace qv
