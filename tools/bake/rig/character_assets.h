// The files that a character becomes, at the paths where the game looks for them.
#pragma once

#include "bake/driver/job.h"
#include "bake/rig/clip_renderer.h"

namespace qv::bake::rig {

// The character as it is, then its other skins.
std::vector<Skin> AllSkins(const Rig& rig);

void WriteAtlases(Job& job, const Rig& rig, const Skin& skin, std::span<const RenderedClip> clips);
void WriteClipSet(Job& job, const Rig& rig, const Skin& skin, std::span<const RenderedClip> clips);
// Lists every atlas of these characters by group, for the game to load at start-up.
void WriteAtlasIndex(Job& job, std::span<const Rig> rigs);

}  // namespace qv::bake::rig
