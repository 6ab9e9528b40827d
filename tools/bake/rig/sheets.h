// Contact sheets, for judging characters by eye.
#pragma once

#include "bake/driver/job.h"
#include "bake/rig/clip_renderer.h"

namespace qv::bake::rig {

// For each source file of clips, every frame, and again with the hit boxes and the body's box; and one close-up.
void WriteCharacterSheets(Job& job, const Rig& rig, std::span<const RenderedClip> clips);
// Every character and skin, side by side.
void WriteLineUp(Job& job, std::span<const Rig> rigs);

}  // namespace qv::bake::rig
