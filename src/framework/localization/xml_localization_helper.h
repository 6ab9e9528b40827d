// Reads dictionaries. Only those of the current language count:
//
//   <Dictionaries><Dictionary Language="English"><String Key="Confirm" Value="OK"/></Dictionary></Dictionaries>
#pragma once

#include <string_view>

namespace qv {

class LocalizationComponent;

struct XmlLocalizationHelper {
  // Stops with a warning at the first fault; the strings added before it stay.
  static bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString);
};

}  // namespace qv
