// The names of notes and chords.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qv::bake {

// "c4" is 60, "f#3" 54 and "bb5" 82.
std::optional<int> ParseKey(std::string_view name);

class Chord {
 public:
  // "C", "F#m", "Bbmaj7", "G7", "Am7", "Dsus2", "Dsus4", "Bdim", "E5".
  static std::optional<Chord> Parse(std::string_view name);

  // The key of a degree (1, 3, 5, 7, 8, 10, 12, 14, 15...) above the first root from `lowestKey` up.
  // The third, fifth and seventh are the chord's own; a chord without a seventh gives the octave.
  std::optional<int> KeyOfDegree(int degree, int lowestKey) const;
  // All its notes within the octave from `lowestKey`, so that one chord moves smoothly into the next.
  std::vector<int> CloseVoicing(int lowestKey) const;

 private:
  int m_root = 0;
  std::vector<int> m_intervals;
};

}  // namespace qv::bake
