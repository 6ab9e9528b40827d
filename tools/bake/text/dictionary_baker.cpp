/*
 * Reads the tab-separated text files into one sorted map and writes it out as XML dictionaries.
 * ReadEntries hands each line that is neither blank nor a comment to ReadLine, which throws on the
 * first fault, so nothing is written unless every line holds. BakeDictionaries then calls ToXml
 * for the built-in entries and for the others of each language. DictionaryKeys goes over the same
 * files for the keys alone, without those checks.
 */
#include "bake/text/dictionary_baker.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/text.h"

namespace qv::bake {
namespace {

// The order is that of the columns after the key, and BakeDictionaries picks languages by these
// positions.
constexpr std::array kLanguages = {"English", "ChineseSimplified", "ChineseTraditional"};

struct Entry {
  std::array<std::string, kLanguages.size()> Texts;
  bool BuiltIn = false;
  std::string Place;
};
using Entries = std::map<std::string, Entry>;

// The digits of "{0}", "{1:F2}" and the like.
std::set<char> PlaceholdersOf(std::string_view text) {
  // A set, so a translation may reorder or repeat placeholders but not drop or add one.
  std::set<char> digits;
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at - 1] == '{' && text[at] >= '0' && text[at] <= '9') digits.insert(text[at]);
  }
  return digits;
}

void ReadLine(std::string_view line, const std::string& path, int number, Entries& entries) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  const std::string key(cells[0]);
  const auto fault = [&](std::string_view reason) {
    return BakeError(path, number, fmt::format("\"{}\" {}", key, reason));
  };
  if (key.empty()) throw fault("is no key");
  if (cells.size() > 1 + kLanguages.size()) throw fault("has more cells than there are languages");

  Entry entry{.BuiltIn = path.starts_with("text/builtin"), .Place = fmt::format("content/{}:{}", path, number)};
  for (std::size_t language = 0; language < kLanguages.size(); ++language) {
    // A line that ends early counts as having empty texts, which the next check refuses.
    const std::string_view text = language + 1 < cells.size() ? cells[language + 1] : "";
    if (text.empty()) throw fault(fmt::format("has no {} text", kLanguages[language]));
    // English comes first and was just found not to be empty, so cells[1] exists here.
    if (PlaceholdersOf(text) != PlaceholdersOf(cells[1])) {
      throw fault(fmt::format("has other placeholders in {} than in English", kLanguages[language]));
    }
    entry.Texts[language] = ReplaceAll(text, "\\n", "\n");
  }
  // The game refuses a dictionary that repeats a key, a built-in one included.
  const auto [known, isNew] = entries.emplace(key, std::move(entry));
  // The earlier entry stays in the map, so known tells where the key was first read.
  if (!isNew) throw fault("is already at " + known->second.Place);
}

Entries ReadEntries(Job& job) {
  Entries entries;
  for (const std::string& path : job.List("text", ".tsv")) {
    int number = 0;
    for (std::string_view line : Split(job.Read(path), '\n')) {
      // Skipped lines count too, so that the number in a fault matches the file.
      ++number;
      if (line.ends_with('\r')) line.remove_suffix(1);
      if (!Trim(line).empty() && !line.starts_with('#')) ReadLine(line, path, number, entries);
    }
  }
  return entries;
}

std::string ToXml(const Entries& entries, bool builtIn, std::initializer_list<std::size_t> languages) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("Dictionaries");
  for (const std::size_t language : languages) {
    pugi::xml_node dictionary = root.append_child("Dictionary");
    dictionary.append_attribute("Language") = kLanguages[language];
    for (const auto& [key, entry] : entries) {
      if (entry.BuiltIn != builtIn) continue;
      pugi::xml_node string = dictionary.append_child("String");
      string.append_attribute("Key") = key.c_str();
      string.append_attribute("Value") = entry.Texts[language].c_str();
    }
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

void BakeDictionaries(Job& job) {
  const Entries entries = ReadEntries(job);
  // The built-in dictionary holds all three languages in one file, while the other entries get a
  // file for each language.
  job.Write("Configs/DefaultDictionary.xml", ToXml(entries, true, {0, 1, 2}));
  for (std::size_t language = 0; language < kLanguages.size(); ++language) {
    job.Write(fmt::format("Localization/{}/Dictionaries/Default.xml", kLanguages[language]),
              ToXml(entries, false, {language}));
  }
}

}  // namespace

void PlanDictionaries(Plan& plan) { plan.Add("text", BakeDictionaries); }

std::set<std::string, std::less<>> DictionaryKeys(Job& job) {
  std::set<std::string, std::less<>> keys;
  for (const std::string& path : job.List("text", ".tsv")) {
    for (const std::string_view line : Split(job.Read(path), '\n')) {
      if (!Trim(line).empty() && !line.starts_with('#')) keys.emplace(Split(line, '\t').front());
    }
  }
  return keys;
}

}  // namespace qv::bake
