/*
 * Derives the starting language from the device's locale and answers texts by key. Dictionaries
 * reach the string map through ParseData, called directly or by the callback in ReadData, and the
 * XML helper hands each entry back through AddRawString. Lookups only read that map, so their
 * result depends on which dictionaries were read before.
 */
#include "framework/localization/localization_component.h"

#include "engine/core/log.h"
#include "framework/framework.h"
#include "framework/localization/xml_localization_helper.h"

namespace qv {

Language LanguageOfLocale(std::string_view locale) {
  using enum Language;
  // The first match wins, so the longer Chinese prefixes must stay above the plain "zh".
  // "zh_TW.UTF-8" stops at the first entry, while "zh_CN" passes the three regional ones and ends
  // as ChineseSimplified.
  static constexpr std::pair<std::string_view, Language> kPrefixes[] = {{"zh_TW", ChineseTraditional},
                                                                        {"zh_HK", ChineseTraditional},
                                                                        {"zh_MO", ChineseTraditional},
                                                                        {"zh", ChineseSimplified},
                                                                        {"en", English},
                                                                        {"fr", French},
                                                                        {"de", German},
                                                                        {"it", Italian},
                                                                        {"ja", Japanese},
                                                                        {"ko", Korean},
                                                                        {"pt", PortuguesePortugal},
                                                                        {"ru", Russian},
                                                                        {"es", Spanish}};
  for (const auto& [prefix, language] : kPrefixes) {
    if (locale.starts_with(prefix)) return language;
  }
  return Unspecified;
}

void LocalizationComponent::OnWake() {
  // Without a framework both languages stay Unspecified.
  if (const Framework* framework = Framework::Find()) SystemLanguage = LanguageOfLocale(framework->Options().Locale);
  CurrentLanguage = SystemLanguage;
}

bool LocalizationComponent::ParseData(std::string_view dictionaryString) {
  return XmlLocalizationHelper::ParseData(*this, dictionaryString);
}

void LocalizationComponent::ReadData(const std::string& assetName, int priority, Tracked* requester) {
  const auto parse = [this](std::string_view text) {
    // The callback returns nothing, so a false from ParseData has to travel on as an exception.
    if (!ParseData(text)) throw DataError("the dictionary is malformed or repeats a key");
  };
  ComponentRegistry::Find<ResourceComponent>()
      ->ReadData<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>(assetName, priority, requester, parse);
}

bool LocalizationComponent::AddRawString(std::string_view key, std::string_view value) {
  // emplace leaves an existing entry alone, so the first text for a key wins.
  return !key.empty() && m_strings.emplace(key, value).second;
}

std::string LocalizationComponent::GetString(std::string_view key) const {
  const auto text = m_strings.find(key);
  return std::string(text == m_strings.end() ? key : text->second);
}

std::string LocalizationComponent::Format(std::string_view key, fmt::format_args args) const {
  std::string text = GetString(key);
  // The assignment happens only once vformat has succeeded, so a throw leaves the raw text in
  // place. "{0}/{1}" with 3 and 5 gives "3/5", but with 3 alone it comes back as "{0}/{1}".
  Guarded(key, [&] { text = fmt::vformat(text, args); });
  return text;
}

}  // namespace qv
