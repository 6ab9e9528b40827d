/*
 * Reads a score block by block and lays its notes out in beats. Voices, tunes and sections are
 * stored under their names until a play line unrolls the sections it lists. There a section's
 * chords set its length, and each voice's line is repeated to fill it, with the chord of the
 * moment turning symbols into keys. Score.Beats serves as the place where the next section starts
 * and ends up as the length of the piece. Since blocks take effect in order, a name has to be
 * defined before the block that needs it.
 */
#include "bake/music/score.h"

#include "bake/music/harmony.h"
#include "engine/core/text.h"

namespace qv::bake {
namespace {

constexpr float kSoftHit = 0.45f;
constexpr float kOffbeatForce = 0.85f;

// Its lines by voice, and under "chords" its chords.
using Section = std::map<std::string, SourceLine>;
// The chords that share each bar.
using Harmony = std::vector<std::vector<Chord>>;

// One word of a voice's line, placed in steps.
struct Stroke {
  // "x" or "o" for a hit, "*" for the whole chord, a degree of the chord, or a note's name.
  std::string Symbol;
  // Counted from the start of the figure, not of the bar or section.
  int Step = 0;
  int Steps = 1;
};

struct Figure {
  std::vector<Stroke> Strokes;
  // The full length, rests included, so it can reach beyond the last stroke.
  int Steps = 0;
};

// Each word after the first is one bar, and commas split a bar between chords: "C F,G" is two
// bars, the second one shared.
Harmony ReadHarmony(const SourceLine& line) {
  Harmony bars;
  for (const std::string& word : line.Words | std::views::drop(1)) {
    bars.emplace_back();
    for (const std::string_view name : Split(word, ',')) {
      const std::optional<Chord> chord = Chord::Parse(name);
      if (!chord) line.Fail(fmt::format("\"{}\" is no chord", name));
      bars.back().push_back(*chord);
    }
  }
  return bars;
}

Figure ReadFigure(const SourceLine& line, int stepsPerBar) {
  Figure figure;
  const auto add = [&](std::string symbol, int steps) {
    // A rest leaves no stroke but still moves the time on. The stroke takes figure.Steps as its
    // start, so it must be added before the sum grows.
    if (symbol != ".") figure.Strokes.push_back({std::move(symbol), figure.Steps, steps});
    figure.Steps += steps;
  };
  int bar = 0;
  for (const std::string& word : line.Words | std::views::drop(1)) {
    if (word == "|") {
      ++bar;
      // A bar line adds no steps. It checks that the steps so far fill whole bars, which catches a
      // miscounted bar close to where it was written.
      if (figure.Steps % stepsPerBar != 0) line.Fail(fmt::format("bar {} is not {} steps long", bar, stepsPerBar));
    } else if (word.find_first_not_of("xo.") == std::string::npos) {
      // A word made of these three signs is a run of single steps: "x.o." is four steps with two
      // hits.
      for (const char hit : word) add({hit}, 1);
    } else {
      const std::vector<std::string_view> parts = Split(word, ':');
      // "5:4" holds the fifth for four steps, and ".:8" rests for eight. Without a colon the
      // length is one step.
      const std::optional<int> steps = parts.size() == 1 ? 1 : ParseInt(parts[1]);
      if (!steps || *steps < 1 || *steps > 256) line.Fail(fmt::format("\"{}\" has a bad length", word));
      add(std::string(parts[0]), *steps);
    }
  }
  return figure;
}

std::vector<int> KeysOf(const std::string& symbol, const Chord& chord, const Voice& voice, const SourceLine& line) {
  // Hits ignore the chord and use the key at which the recipe sounds as written. The voice's shift
  // is still added later.
  if (symbol == "x" || symbol == "o") return {kConcertAKey};
  if (symbol == "*") return chord.CloseVoicing(voice.LowestKey);
  const std::optional<int> degree = ParseInt(symbol);
  // A number follows the chord, while a name such as "c4" stays the same under all chords. A
  // number that is no chord tone, such as 2, fails below.
  const std::optional<int> key = degree ? chord.KeyOfDegree(*degree, voice.LowestKey) : ParseKey(symbol);
  if (!key) line.Fail(fmt::format("\"{}\" is no note", symbol));
  return {*key};
}

// Repeats the line's figure until the section is full.
void PlayLine(const SourceLine& line, const Harmony& harmony, const Score& score, Voice& voice) {
  // With 4 beats to a bar and 2 steps to a beat, a bar has 8 steps and four bars have 32. A figure
  // of 16 then plays twice, and one of 12 is refused.
  const int stepsPerBar = score.BeatsPerBar * voice.StepsPerBeat;
  const int sectionSteps = stepsPerBar * static_cast<int>(harmony.size());
  const Figure figure = ReadFigure(line, stepsPerBar);
  // The test for zero comes first because the remainder cannot be taken by zero, and the loop
  // below would not advance.
  if (figure.Steps == 0 || sectionSteps % figure.Steps != 0) {
    line.Fail(fmt::format("{} steps do not divide the section's {}", figure.Steps, sectionSteps));
  }
  const float stepBeats = 1.f / static_cast<float>(voice.StepsPerBeat);
  for (int start = 0; start < sectionSteps; start += figure.Steps) {
    for (const Stroke& stroke : figure.Strokes) {
      const int step = start + stroke.Step;
      // In range, because a stroke starts inside its figure and whole figures fill the section
      // exactly.
      const std::vector<Chord>& bar = harmony[step / stepsPerBar];
      // Multiplying before dividing spreads the chords evenly: with two chords in 8 steps, step 3
      // gives 6 / 8 = 0 and step 4 gives 8 / 8 = 1. A long note keeps the chord it started on.
      const Chord& chord = bar[step % stepsPerBar * bar.size() / stepsPerBar];
      const std::vector<int> keys = KeysOf(stroke.Symbol, chord, voice, line);
      // The beat is judged by the step in the section, so accents stay on the beat even when a
      // figure's length is no whole number of beats.
      const float accent = stroke.Symbol == "o" ? kSoftHit : step % voice.StepsPerBeat == 0 ? 1 : kOffbeatForce;
      // Keeps a chord about as loud as a single note: three keys get 0.58 of the force each.
      const float force = accent / std::sqrt(static_cast<float>(keys.size()));
      for (const int key : keys) {
        // Score.Beats is still the section's start here. At 2 steps to a beat, step 5 falls 2.5
        // beats after it.
        voice.Notes.push_back({score.Beats + step * stepBeats, stroke.Steps * stepBeats, key + voice.Shift, force});
      }
    }
  }
}

// Holds what has been defined so far and the score as it grows. Feed it the blocks in file order,
// then take the score once, as that moves it out.
class ScoreReader {
 public:
  explicit ScoreReader(Job& job) : m_instruments(job, "music") {}

  void Read(const Block& block) {
    const std::string& kind = block.Head.Word(0);
    if (kind == "score") return ReadHeading(block.Head);
    // Zero beats to a bar means that no heading has been read. Bar lengths are worked out from
    // this number, so nothing else may come before it.
    if (m_score.BeatsPerBar == 0) block.Head.Fail("expected \"score\" first");
    if (kind == "voice") return ReadVoice(block.Head);
    if (kind == "tune") return ReadTune(block);
    if (kind == "section") return ReadSection(block);
    if (kind == "play") return Play(block.Head);
    block.Head.Fail("expected voice, tune, section or play");
  }

  Score Take() { return std::move(m_score); }

 private:
  void ReadHeading(const SourceLine& line) {
    line.AllowOnly({"tempo", "beats", "ring", "level"});
    m_score.Heading = line;
    m_score.BeatsPerMinute = line.NumberOr("tempo", 100, 30, 300);
    m_score.BeatsPerBar = RoundToInt(line.NumberOr("beats", 4, 1, 16));
    m_score.RoomSeconds = line.NumberOr("ring", 1.8f, 0.1f, 10);
    m_score.Decibels = line.NumberOr("level", 0, -40, 6);
  }

  void ReadVoice(const SourceLine& line) {
    line.AllowOnly({"steps", "from", "shift", "gain", "pan", "room", "echo"});
    const auto from = line.Options.find("from");
    const std::optional<int> lowestKey = ParseKey(from == line.Options.end() ? "g3" : from->second);
    if (!lowestKey) line.Fail("from takes a note, such as g3");
    // The instrument is looked up by the voice's own name unless a further word names another, so
    // several voices can share one recipe.
    m_score.Voices.push_back(
        {.Name = line.Word(1),
         .Instrument = m_instruments.Find(line.Words.size() > 2 ? line.Word(2) : line.Word(1), line),
         .StepsPerBeat = RoundToInt(line.NumberOr("steps", 2, 1, 12)),
         .LowestKey = *lowestKey,
         .Shift = RoundToInt(line.NumberOr("shift", 0, -36, 36)),
         .Gain = line.NumberOr("gain", 1, 0, 4),
         .Pan = line.NumberOr("pan", 0, -1, 1),
         .Room = line.NumberOr("room", 0.3f, 0, 2),
         .Echo = line.NumberOr("echo", 0, 0, 0.8f)});
  }

  void ReadTune(const Block& block) {
    // The "@" is part of the stored name, so a word in a section has to carry it to be replaced by
    // the tune.
    std::vector<std::string>& words = m_tunes["@" + block.Head.Word(1)];
    for (const SourceLine& line : block.Body) words.insert(words.end(), line.Words.begin(), line.Words.end());
  }

  void ReadSection(const Block& block) {
    block.Head.AllowOnly({"like"});
    const auto like = block.Head.Options.find("like");
    // This is a copy, so the lines set below replace those of the same voice here and leave the
    // section it is like unchanged.
    Section section = like == block.Head.Options.end() ? Section() : FindSection(like->second, block.Head);
    // Tunes are filled in now, so a tune defined further down is not found and its name stays as a
    // plain word.
    for (const SourceLine& line : block.Body) section[line.Word(0)] = WithTunes(line);
    if (!section.contains("chords")) block.Head.Fail("a section needs chords");
    m_sections[block.Head.Word(1)] = std::move(section);
  }

  SourceLine WithTunes(const SourceLine& line) const {
    // The expanded line carries over words alone, so options are refused here rather than lost.
    line.AllowOnly({});
    // Keeps the path and number of the section's line, so that a bad note from a tune is reported
    // where the tune was used. Words that come from a tune are not looked up again, so tunes do
    // not nest.
    SourceLine expanded{line.Path, line.Number};
    for (const std::string& word : line.Words) {
      const auto tune = m_tunes.find(word);
      const std::vector<std::string> words = tune == m_tunes.end() ? std::vector{word} : tune->second;
      expanded.Words.insert(expanded.Words.end(), words.begin(), words.end());
    }
    return expanded;
  }

  const Section& FindSection(const std::string& name, const SourceLine& user) const {
    if (!m_sections.contains(name)) user.Fail(fmt::format("there is no section \"{}\"", name));
    return m_sections.at(name);
  }

  void Play(const SourceLine& order) {
    for (const std::string& name : order.Words | std::views::drop(1)) {
      const Section& section = FindSection(name, order);
      // ReadSection refuses a section without chords, so at() finds them.
      const Harmony harmony = ReadHarmony(section.at("chords"));
      for (const auto& [voiceName, line] : section) {
        if (voiceName == "chords") continue;
        // Voices are looked up at play time, so a section may come before the voices it names, but
        // a play line may not.
        const auto voice = std::ranges::find(m_score.Voices, voiceName, &Voice::Name);
        if (voice == m_score.Voices.end()) line.Fail(fmt::format("there is no voice \"{}\"", voiceName));
        PlayLine(line, harmony, m_score, *voice);
      }
      // Moves on after all voices have played, since each of them starts from this beat. Four bars
      // of 4 beats add 16.
      m_score.Beats += static_cast<float>(harmony.size() * m_score.BeatsPerBar);
    }
  }

  RecipeBook m_instruments;
  std::map<std::string, std::vector<std::string>> m_tunes;
  std::map<std::string, Section> m_sections;
  Score m_score;
};

}  // namespace

Score ReadScore(Job& job, const std::string& path) {
  ScoreReader reader(job);
  for (const Block& block : ReadBlocks(job, path)) reader.Read(block);
  Score score = reader.Take();
  // Catches a file without a play line. A score of nothing but rests has a length and so gets past
  // this.
  if (score.Beats == 0) throw BakeError(path, "it plays nothing");
  return score;
}

}  // namespace qv::bake
