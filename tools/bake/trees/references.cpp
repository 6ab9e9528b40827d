/*
 * Walks a JSON tree and checks what its values name: assets, dictionary keys and entity ids. The
 * three checks do not depend on each other, and each goes through arrays and objects to any depth.
 * A text key or id that is not found ends the walk with an error, while asset names are handed to
 * the job through Require.
 */
#include "bake/trees/references.h"

#include "bake/text/dictionary_baker.h"
#include "engine/core/text.h"

namespace qv::bake {
namespace {

constexpr std::array kAssetExtensions = {".prefab", ".scene", ".mat", ".atlas", ".png", ".mp3", ".clips", ".xml"};

bool NamesAsset(const std::string& text) {
  // An address may end in ".png" and still is no asset.
  const bool isAddress = text.find("://") != std::string::npos;
  if (isAddress) return false;
  // A sprite's name follows the '#', so the extension is not at the end of such a text.
  if (text.find(".atlas#") != std::string::npos) return true;
  return std::ranges::any_of(kAssetExtensions, [&](const char* extension) { return text.ends_with(extension); });
}

constexpr std::array kEntityKeys = {"SceneEntityID", "EnemyID"};
constexpr std::string_view kEntityTable = "tables/Entity.txt";

std::set<int> EntityIds(Job& job) {
  std::set<int> ids;
  for (const std::string_view line : Split(job.Read(std::string(kEntityTable)), '\n')) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    // Ids stand in the second column. The count is checked before cells[1] is read, and a blank
    // cell has to be skipped because stoi throws on text without a number.
    if (line.starts_with('#') || cells.size() < 2 || Trim(cells[1]).empty()) continue;
    ids.insert(std::stoi(std::string(Trim(cells[1]))));
  }
  return ids;
}

void RequireRows(const Json& json, const std::set<int>& ids, const std::string& sourcePath) {
  if (json.IsArray()) {
    for (const Json& item : json.Items()) RequireRows(item, ids, sourcePath);
  } else if (json.IsObject()) {
    for (const auto& [key, member] : json.Members()) {
      // Only a whole number directly under the key is held to be an id; anything else there is
      // just walked through.
      const bool namesEntity = std::ranges::find(kEntityKeys, key) != kEntityKeys.end() && member.IsInteger();
      if (namesEntity && !ids.contains(member.AsInt())) {
        const std::string reason = fmt::format("{} is no id of content/{}", member.AsInt(), kEntityTable);
        // What an expander made has no line.
        if (member.Place().empty()) throw BakeError(sourcePath, reason);
        member.Fail(reason);
      }
      RequireRows(member, ids, sourcePath);
    }
  }
}

}  // namespace

void RequireTextKeys(Job& job, const Json& json) {
  const std::set<std::string, std::less<>> keys = DictionaryKeys(job);
  // The std::function gives the lambda a name by which it can call itself.
  const std::function<void(const Json&)> walk = [&](const Json& node) {
    if (node.IsArray()) {
      for (const Json& item : node.Items()) walk(item);
    } else if (node.IsObject()) {
      for (const auto& [key, member] : node.Members()) {
        // An empty text needs no key.
        const bool isText = key == "text" && member.IsString() && !member.AsString().empty();
        if (isText && !keys.contains(member.AsString())) {
          member.Fail(fmt::format("\"{}\" is in no dictionary of content/text", member.AsString()));
        }
        walk(member);
      }
    }
  };
  walk(json);
}

void RequireNamedRows(Job& job, const Json& json, const std::string& sourcePath) {
  // Without an Entity table there is nothing to check against, so any id passes.
  if (!job.Exists(std::string(kEntityTable))) return;
  RequireRows(json, EntityIds(job), sourcePath);
}

void RequireNamedAssets(Job& job, const Json& json, const std::string& sourcePath) {
  if (json.IsArray()) {
    for (const Json& item : json.Items()) RequireNamedAssets(job, item, sourcePath);
  } else if (json.IsObject()) {
    for (const auto& [key, member] : json.Members()) RequireNamedAssets(job, member, sourcePath);
  } else if (json.IsString() && NamesAsset(json.AsString())) {
    // What an expander made has no line.
    job.Require(json.AsString(), json.Place().empty() ? "content/" + sourcePath : json.Place());
  }
}

}  // namespace qv::bake
