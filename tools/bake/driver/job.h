// A running job's door to its sources and its assets. Everything read through it is remembered, and the job runs
// again only when one of those things changes. Nothing reaches the asset folder unless the whole job succeeds.
#pragma once

#include "bake/driver/bake_error.h"
#include "bake/driver/sources.h"
#include "engine/core/bitmap.h"
#include "engine/core/json.h"

namespace qv::bake {

// An asset that some job must write, or "Folder/Name.atlas#sprite", and the "file:line" that names it.
struct Requirement {
  std::string Asset;
  std::string Place;
};

// The path below the asset folder. As in the game, one that does not start with "Assets/" is below "Assets/GameMain/".
std::string FullAssetPath(std::string_view asset);

// "sounds/hero/bow.json" below "sounds" is "hero/bow".
std::string NameBelow(std::string_view folder, std::string_view path);

class Job {
 public:
  struct Result {
    std::map<Input, std::string> Inputs;        // to their hashes
    std::map<std::string, std::string> Assets;  // full path to bytes
    std::map<std::string, std::string> Sheets;  // file name to bytes
    std::vector<Requirement> Requirements;
  };

  Job(Sources& sources, bool wantsSheets) : m_sources(sources), m_wantsSheets(wantsSheets) {}

  // Source paths are relative to content/. Reading a missing file throws.
  const std::string& Read(const std::string& path);
  Json ReadJson(const std::string& path);
  bool Exists(const std::string& path);
  // The files at any depth below `folder` whose names end in `suffix`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix);
  // Makes the job depend on the code in tools/bake/`folder`. Its own baker's, and what that includes, is implied.
  void UseCode(std::string_view folder);

  void Write(std::string_view asset, std::string bytes);
  void WriteJson(std::string_view asset, const Json& json);
  void WritePng(std::string_view asset, const Bitmap& picture);
  // Checked once all jobs are done.
  void Require(std::string_view asset, std::string_view place);

  // Contact sheets are pictures for the author, asked for with --sheets; they land in build/sheets/`name`.png.
  bool WantsSheets() const { return m_wantsSheets; }
  void WriteSheet(std::string_view name, const Bitmap& picture);

  Result TakeResult() { return std::move(m_result); }

 private:
  void DependOn(const Input& input);

  Sources& m_sources;
  bool m_wantsSheets;
  Result m_result;
};

}  // namespace qv::bake
