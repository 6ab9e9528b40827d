/*
 * Plans one job for each character file and one line-up job that reads them all. A character's job
 * checks its clips before drawing anything, then renders them once per skin and feeds the same
 * frames to the atlases, the clip set and the sheets.
 */
#include "bake/rig/rig_baker.h"

#include "bake/rig/character_assets.h"
#include "bake/rig/checks.h"
#include "bake/rig/sheets.h"
#include "bake/rig/source/rig_reader.h"

namespace qv::bake {
namespace rig {
namespace {

void BakeCharacter(Job& job, const std::string& path) {
  const Rig rig = RigReader::Read(job, path);
  CheckClips(rig);
  for (const Skin& skin : AllSkins(rig)) {
    ClipRenderer renderer(rig, skin);
    std::vector<RenderedClip> clips;
    for (const Clip& clip : rig.Clips) clips.push_back(renderer.Render(clip));
    WriteAtlases(job, rig, skin, clips);
    WriteClipSet(job, rig, skin, clips);
    // Sheets are drawn for the skin that bears the rig's name, so further skins do not overwrite
    // them.
    if (job.WantsSheets() && skin.Name == rig.Name) WriteCharacterSheets(job, rig, clips);
  }
}

void BakeLineUp(Job& job) {
  std::vector<Rig> rigs;
  for (const std::string& path : job.List(kCharacterFolder, ".rig")) {
    try {
      // A rig that fails to read is left out, and the line-up goes on with the others.
      rigs.push_back(RigReader::Read(job, path));
    } catch (const BakeError&) {
      // That character's own job reports it.
    }
  }
  // Checked here, so that tuning the table does not draw every character again.
  if (job.Exists(kEnemyTable)) {
    for (const Rig& rig : rigs) CheckHeight(rig, job.Read(kEnemyTable));
  }
  WriteAtlasIndex(job, rigs);
  if (job.WantsSheets()) WriteLineUp(job, rigs);
}

}  // namespace
}  // namespace rig

void PlanCharacters(Plan& plan) {
  plan.AddForEach(rig::kCharacterFolder, ".rig", rig::BakeCharacter);
  plan.Add("characters/line-up", rig::BakeLineUp);
}

}  // namespace qv::bake
