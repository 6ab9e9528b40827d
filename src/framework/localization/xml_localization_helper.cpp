/*
 * Walks an XML dictionary and adds the entries of the matching language to the component.
 * Structural faults travel as DataError up to ParseData, which turns them into a warning and
 * false, while a refused key is logged where it happens and ends the walk by its result.
 */
#include "framework/localization/xml_localization_helper.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "framework/localization/localization_component.h"

namespace qv {
namespace {

// The view points into the parsed document and is valid only while that lives. An attribute that
// is present but empty passes; only a missing one throws.
std::string_view Attribute(const pugi::xml_node& element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) throw DataError(fmt::format("a {} element has no {}", element.name(), name));
  return attribute.value();
}

bool AddStrings(LocalizationComponent& localization, const pugi::xml_node& dictionary) {
  for (const pugi::xml_node& entry : dictionary.children("String")) {
    const std::string_view key = Attribute(entry, "Key");
    // A key is also refused when an earlier dictionary has already added it.
    if (localization.AddRawString(key, Attribute(entry, "Value"))) continue;
    Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
    return false;
  }
  return true;
}

}  // namespace

bool XmlLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view dictionaryString) {
  try {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(dictionaryString.data(), dictionaryString.size());
    if (!parsed) throw DataError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) throw DataError("there is no Dictionaries element");

    for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
      // Every dictionary reached needs a Language, even one that is then skipped. If none matches,
      // nothing is added and the result is still true.
      const bool wanted = Attribute(dictionary, "Language") == EnumName(localization.CurrentLanguage);
      if (wanted && !AddStrings(localization, dictionary)) return false;
    }
    return true;
  } catch (const DataError& error) {
    Log::Warning("Can not parse dictionary data with exception '{0}'.", error.what());
    return false;
  }
}

}  // namespace qv
