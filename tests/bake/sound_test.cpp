/*
 * Bakes short sound recipes and scores, then checks the results both as decoded samples and as the
 * engine plays them. Playback goes to a loopback output that moves on only as the test mixes it,
 * so each call to `Mix` also sets the time at which the next one listens. Pitches are checked by
 * measuring the amplitude at a single frequency, on one side of the mix where voices are panned
 * apart.
 */
#include "bake/bake_fixture.h"
#include "bake/sound/signal.h"
#include "engine/audio/sound_file.h"
#include "support/listening.h"

namespace qv::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundBake : public BakeFixture {
 protected:
  void SetUp() override {
    UseBakers({"sound", "music"});
    // These recipes are there for every test, and the trailing comment checks that a recipe line
    // may carry one.
    Source("sounds/all.recipes", "beep\n  sine time=0.2 sustain=1  # a comment\n");
    Source("music/band.recipes", "pure + sine sustain=1 release=0.02\n");
  }

  Signal Decoded(std::string_view asset) {
    SoundFile file(AssetFile(asset));
    return file.Read(file.Frames());
  }
};

TEST_F(SoundBake, ASoundHasItsLeadPitchAndLevel) {
  Source("sounds/a.sounds", "Hits/ lead=0.1 level=-6\nHigh + beep pitch=2\n");
  BakeJobs();
  const Signal sound = Decoded("Hits/High.mp3");
  // The check stops 5 ms short of the lead of 0.1 seconds, which leaves room for the encoder to
  // blur the start.
  EXPECT_LT(Peak(std::span(sound).first(SamplesIn(0.095f))), 0.01f);
  EXPECT_NEAR(ToDecibels(Loudness(sound)), -20, 0.5);

  Audio audio(AudioOutput::Loopback);
  audio.Play(AssetFile("Hits/High.mp3"), {.StartSeconds = 0.1f});
  const std::vector<float> mix = audio.Mix(0.05f);
  // `pitch=2` doubles the 440 Hz of a plain sine, so 880 must sound and 440 must be gone.
  EXPECT_GT(AmplitudeAt(mix, 880), 0.05f);
  EXPECT_LT(AmplitudeAt(mix, 440), 0.005f);
}

TEST_F(SoundBake, TakesDifferButEveryBakeGivesTheSameBytes) {
  Source("sounds/a.sounds", "Step_* takes=2 level=6 room=0.3 + noise time=0.1 low=3000 + crackle time=0.1 + pluck\n");
  BakeJobs();
  const std::string first = Asset("Step_1.mp3");
  EXPECT_NE(first, Asset("Step_2.mp3"));
  // Without this the second bake could keep the unchanged file, and the comparison would prove
  // nothing.
  m_options.Force = true;
  BakeJobs();
  EXPECT_EQ(first, Asset("Step_1.mp3"));
}

TEST_F(SoundBake, AScorePlaysItsNotesAndChordsInTimeAndLoops) {
  Source("music/Tune.score", R"(
score tempo=240 beats=2
voice lead pure steps=1 room=0 pan=-1
voice bass pure steps=1 room=0 pan=1 from=a2
tune hook
  a4 c#5 | .:1 eb5 |
section one
  chords Am F,C
  lead @hook
  bass 3
section two like=one
  lead .
play one two one one one one one one one
)");
  BakeJobs();
  // At tempo 240 a beat lasts 0.25 seconds, so a section of two bars of two beats lasts one
  // second. The factor 2 is for the two channels.
  EXPECT_EQ(Decoded("Music/Tune.mp3").size(), 2 * SamplesIn(9));

  Audio audio(AudioOutput::Loopback);
  audio.Play(AssetFile("Music/Tune.mp3"), {.Loop = true});
  // This plays the whole tune once, so the beats below are heard after the loop has gone back to
  // the start.
  audio.Mix(9);
  // Lead on the left, bass on the right, where 0 is a rest. The bass plays the third of each
  // chord: C for Am, A for F, E for C. The fifth beat opens section two, whose lead is silent.
  const std::vector<Vec2> beats = {{440, 130.8}, {554.4, 130.8}, {0, 220}, {622.3, 164.8}, {0, 130.8}};
  for (const Vec2& hertz : beats) {
    // Skipping 0.05 seconds passes the attack of the note; with the 0.2 that are measured it makes
    // up one beat.
    audio.Mix(0.05f);
    const std::vector<float> mix = audio.Mix(0.2f);
    EXPECT_EQ(AmplitudeAt(mix, hertz.x > 0 ? hertz.x : 440, 0) > 0.05f, hertz.x > 0) << hertz.x;
    EXPECT_GT(AmplitudeAt(mix, hertz.y, 1), 0.05f) << hertz.y;
  }
}

TEST_F(SoundBake, ALoopRingsOnOverItsSeam) {
  // The tone runs from 0.35 to 0.65 seconds in a loop of 0.5, so its last 0.15 seconds have to be
  // laid over the start.
  Source("sounds/a.sounds", "Hum loop=0.5 + sine hz=200 time=0.3 at=0.35 sustain=1 release=0.01\n");
  BakeJobs();
  Audio audio(AudioOutput::Loopback);
  audio.Play(AssetFile("Hum.mp3"), {.Loop = true});
  audio.Mix(0.4f);
  const float before = AmplitudeAt(audio.Mix(0.05f), 200);
  // This stretch runs from 0.45 to 0.55 seconds, across the seam. A gap or a jump in phase there
  // would lower the amplitude.
  EXPECT_NEAR(AmplitudeAt(audio.Mix(0.1f), 200) / before, 1, 0.05);
}

TEST_F(SoundBake, ABadSourceIsNamedWithItsLine) {
  const std::string score = "score\nvoice pure\nsection a\n  chords C\n";
  const std::vector<std::array<std::string, 3>> cases = {
      {"sounds/a.sounds", "A + beep\nB + bleep", ":2: there is no recipe \"bleep\""},
      {"sounds/a.sounds", "A\n  sine hertz=3", ":2: unknown option \"hertz\""},
      {"sounds/a.sounds", "A + sine time=-1", ":1: time takes numbers"},
      {"sounds/a.sounds", "A + beep gain=0", ":1: A.mp3 is silent"},
      {"sounds/a.sounds", "  sine", ":1: this line belongs to nothing"},
      {"music/a.score", score + "  pure c4:7 | c4\nplay a", ":5: bar 1 is not 8 steps long"},
      {"music/a.score", score + "  pure c4:3\nplay a", ":5: 3 steps do not divide"},
      {"music/a.score", score + "  pure h4\nplay a", ":5: \"h4\" is no note"},
      {"music/a.score", score + "  tuba c4\nplay a", ":5: there is no voice"},
      {"music/a.score", score + "play b", ":5: there is no section"},
  };
  for (const auto& [path, text, message] : cases) {
    Source(path, text);
    EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("content/" + path + message)));
    // The next case may use another path, and a bad file left behind would add its own error to
    // that case.
    std::filesystem::remove(m_options.Content / path);
  }
}

}  // namespace
}  // namespace qv::bake
