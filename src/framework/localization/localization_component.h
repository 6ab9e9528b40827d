// The current language, and its texts by key.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "framework/resource/resource_component.h"

namespace qv {

// Notices and mail may name a language by its number.
QV_ENUM(Language, Unspecified, Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian, Catalan, ChineseSimplified,
        ChineseTraditional, Croatian, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, Georgian,
        German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian,
        Macedonian, Malayalam, Norwegian, Persian, Polish, PortugueseBrazil, PortuguesePortugal, Romanian, Russian,
        SerboCroatian, SerbianCyrillic, SerbianLatin, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
        Vietnamese);

// From a locale name such as "zh_TW.UTF-8".
Language LanguageOfLocale(std::string_view locale);

struct LoadDictionarySuccessEventArgs : ReadDataEvent<LoadDictionarySuccessEventArgs> {};
struct LoadDictionaryFailureEventArgs : ReadDataEvent<LoadDictionaryFailureEventArgs> {};

class LocalizationComponent : public FrameworkComponent {
 public:
  // The system's language at first. Dictionaries are read for it, so set it before them.
  Language CurrentLanguage = Language::Unspecified;
  // The device's own language, whatever the player chooses.
  Language SystemLanguage = Language::Unspecified;

  // Adds the strings of an XML dictionary (see XmlLocalizationHelper).
  bool ParseData(std::string_view dictionaryString);
  // The same from an asset, in a later update; fires one of the two events above.
  void ReadData(const std::string& assetName, int priority, Tracked* requester);

  // Refuses an empty key and one that is there already.
  bool AddRawString(std::string_view key, std::string_view value);
  bool HasRawString(std::string_view key) const { return m_strings.contains(key); }
  // A missing key answers with the key.
  std::string GetString(std::string_view key) const;
  // With "{0}", "{1}" ... filled in. A text that does not fit its arguments is logged and answered as it is.
  template <class... Args>
  std::string GetString(std::string_view key, const Args&... args) const {
    return Format(key, fmt::make_format_args(args...));
  }

 private:
  void OnWake() override;
  std::string Format(std::string_view key, fmt::format_args args) const;

  TextMap<std::string> m_strings;
};

}  // namespace qv
