/*
 * Turns the names of notes and chords into key numbers. Both parsers first let TakePitch eat the
 * letter and its accidental from the front of the name, then read what is left as an octave or a
 * chord's quality. A parsed chord keeps its root and intervals, from which single degrees or a
 * whole voicing are placed above a lowest key.
 */
#include "bake/music/harmony.h"

#include "engine/core/text.h"

namespace qv::bake {
namespace {

constexpr int kOctave = 12;
constexpr int kDegreesPerOctave = 7;

// Removes a letter and its sharp or flat, and answers the semitones above C.
std::optional<int> TakePitch(std::string_view& name, std::string_view letters) {
  // A letter's index is its semitone, with spaces for the black keys: "g" is at 7. A space in the
  // name must therefore not match.
  const std::size_t place = name.empty() || name.front() == ' ' ? letters.npos : letters.find(name.front());
  if (place == letters.npos) return std::nullopt;
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') - name.starts_with('b');
  if (accidental != 0) name.remove_prefix(1);
  return static_cast<int>(place) + accidental;
}

// The second remainder lifts negative ones: from 55 to pitch 0, -55 % 12 is -7, which becomes 5
// and gives 60.
int FirstKeyFrom(int lowestKey, int pitch) { return lowestKey + ((pitch - lowestKey) % kOctave + kOctave) % kOctave; }

}  // namespace

std::optional<int> ParseKey(std::string_view name) {
  const std::optional<int> pitch = TakePitch(name, "c d ef g a b");
  const std::optional<int> octave = name.size() == 1 ? ParseInt(name) : std::nullopt;
  return pitch && octave ? std::optional(*pitch + (*octave + 1) * kOctave) : std::nullopt;
}

std::optional<Chord> Chord::Parse(std::string_view name) {
  // "5" repeats its fifth in the third's place, so degree 3 still has a note.
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},     {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},
      {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}},   {"5", {0, 7, 7}},
  };
  const std::optional<int> root = TakePitch(name, "C D EF G A B");
  if (!root || !kQualities.contains(name)) return std::nullopt;
  Chord chord;
  chord.m_root = *root;
  chord.m_intervals = kQualities.at(name);
  return chord;
}

std::optional<int> Chord::KeyOfDegree(int degree, int lowestKey) const {
  // Degree 10 gives 9 % 7 = 2, the third, and one octave more.
  const int withinOctave = (degree - 1) % kDegreesPerOctave;
  if (degree < 1 || degree > 3 * kDegreesPerOctave || withinOctave % 2 != 0) return std::nullopt;
  const int tone = withinOctave / 2;
  const int interval = tone < std::ssize(m_intervals) ? m_intervals[tone] : kOctave;
  return FirstKeyFrom(lowestKey, m_root) + interval + (degree - 1) / kDegreesPerOctave * kOctave;
}

std::vector<int> Chord::CloseVoicing(int lowestKey) const {
  // The set sorts the keys and drops repeats.
  std::set<int> keys;
  for (const int interval : m_intervals) keys.insert(FirstKeyFrom(lowestKey, m_root + interval));
  return {keys.begin(), keys.end()};
}

}  // namespace qv::bake
