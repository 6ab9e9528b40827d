// A piece of music as notes in time, read from a score (docs/content.md).
#pragma once

#include "bake/sound/recipe.h"

namespace qv::bake {

// The key at which an instrument's recipe plays as written.
inline constexpr int kConcertAKey = 69;

struct Note {
  float Beat = 0;
  float Beats = 0;
  int Key = kConcertAKey;  // semitones; middle C is 60
  float Force = 1;
};

struct Voice {
  std::string Name;
  std::shared_ptr<const Recipe> Instrument;
  int StepsPerBeat = 2;
  int LowestKey = 0;  // where its chord tones begin
  int Shift = 0;      // semitones
  float Gain = 1;
  float Pan = 0;
  float Room = 0;
  float Echo = 0;
  std::vector<Note> Notes;
};

struct Score {
  SourceLine Heading;
  float BeatsPerMinute = 0;
  int BeatsPerBar = 0;
  float RoomSeconds = 0;
  float Decibels = 0;
  float Beats = 0;
  std::vector<Voice> Voices;
};

Score ReadScore(Job& job, const std::string& path);

}  // namespace qv::bake
