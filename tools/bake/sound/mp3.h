// Writes sound as mp3 that decodes to exactly as many samples, so that loops close.
#pragma once

#include "bake/sound/blocks.h"
#include "bake/sound/signal.h"

namespace qv::bake {

// `channels` are one or two of equal length. Fails at `source` if the result is silent or clips.
// Answers what the game will hear, mixed down to one channel.
Signal WriteMp3(Job& job, std::string_view asset, const std::vector<Signal>& channels, const SourceLine& source);

}  // namespace qv::bake
