// The statements that move a body: poses, motions, clips and their keys.
#include "bake/rig/source/rig_reader.h"

namespace qv::bake::rig {
namespace {

constexpr float kMostFramesInKey = 100;

// Two names may share a channel: "dir" is the same as "x", and "reach" the same as "y". Pose edits
// and waves both look their channels up here.
const std::map<std::string, Channel> kChannels{
    {"x", Channel::X},       {"y", Channel::Y},           {"z", Channel::Z},       {"dir", Channel::X},
    {"reach", Channel::Y},   {"angle", Channel::Angle},   {"turn", Channel::Turn}, {"tilt", Channel::Tilt},
    {"size", Channel::Size}, {"squash", Channel::Squash}, {"grip", Channel::Grip}};

// "!Name" or "!Name=2" fires once; "~Name=2" on every step.
FrameEvent ParseEvent(const Statement& line, const std::string& word) {
  // "~Name=2" gives Name, 2 and false; "!Name" gives Name, 0 and true.
  const Names halves = Split(word.substr(1), '=');
  if (halves.empty()) line.Fail("an event needs a name");
  return {halves[0], halves.size() > 1 ? line.Number(halves[1]) : 0, word[0] == '!'};
}

// "x,y,size", "edge" or "edge,size".
Burst ParseBurst(const Statement& line, Burst::Kind kind, const std::string& text) {
  constexpr float kUsualSize = 18;
  // The number of words picks the form. "10,20,6" is a burst of size 6 at 10,20, and four words or
  // more fail in Numbers, which wants exactly three.
  const Names words = Split(text, ',');
  if (words.size() == 1) return {.Type = kind, .Edge = words[0], .Size = kUsualSize};
  if (words.size() == 2) return {.Type = kind, .Edge = words[0], .Size = line.Number(words[1])};
  const std::vector<float> numbers = line.Numbers(text, 3, 3);
  return {.Type = kind, .At = {numbers[0], numbers[1]}, .Size = numbers[2]};
}

// "80" is one frame of 80 ms, "60x3" three of 60 ms, and "0" a pose to start from.
void ParseTiming(const Statement& line, const std::string& text, Key& key) {
  const size_t times = text.find('x');
  // "60x3" gives 3 frames of 0.06 seconds. Without an 'x' the whole text is the time, and the
  // count is 1.
  const float frames = times == std::string::npos ? 1 : line.Number(text.substr(times + 1));
  key.Seconds = line.Number(text.substr(0, times)) / 1000;
  if (key.Seconds < 0 || frames < 1 || frames > kMostFramesInKey) line.Fail(fmt::format("'{}' is no timing", text));
  // The range was tested before this cast, which drops a fraction. A time of 0 gives no frames,
  // whatever the count says.
  key.Frames = key.Seconds == 0 ? 0 : static_cast<int>(frames);
}

// Options that are absent leave the strike as it was, because ReadOn also sends keys here that are
// already filled.
void ReadStrike(Statement& line, Strike& strike) {
  // A smear alone also takes back the hit box of a key that a played motion brought.
  if (const auto edges = line.Option("smear")) {
    strike.Smears = line.List(*edges);
    strike.Hits.clear();
  }
  // An edge that hits also smears. Read after "smear", so on a line with both options the hit list
  // fills both.
  if (const auto edges = line.Option("hit")) strike.Hits = strike.Smears = line.List(*edges);
  if (line.Flag("behind")) strike.Behind = true;
  if (const auto box = line.Option("box")) {
    const std::vector<float> sides = line.Numbers(*box, 4, 4);
    if (sides[0] >= sides[2] || sides[1] >= sides[3]) line.Fail("a box is left,bottom,right,top");
    strike.Box = glm::vec4(sides[0], sides[1], sides[2], sides[3]);
  }
}

// The last key of that label, so that a clip can play one motion twice and mark each in turn.
size_t FindKey(const Statement& line, const std::vector<Key>& keys, const std::string& label) {
  // Counts down from the end; the test comes before the decrement, so the unsigned index stops
  // properly at 0. "last" matches at once and gives the final key, whatever its label. An empty
  // list goes straight to the failure.
  for (size_t index = keys.size(); index-- > 0;) {
    if (keys[index].Label == label || label == "last") return index;
  }
  line.Fail(fmt::format("there is no key ':{}'", label));
}

}  // namespace

// Turns one word into edits that hold names, not indices. Poses, bones and groups are not looked
// up here, so a word may name something that is declared further down.
void RigReader::ReadPoseEdit(Statement& line, const std::string& word, PoseEdits& edits) {
  using Kind = PoseEdit::Kind;
  if (word.starts_with('@')) return edits.push_back({line.Place(), Kind::UsePose, word.substr(1)});

  const size_t equals = word.find('=');
  // An '=' at the very start is refused, as the next line looks at the character before it.
  if (equals == std::string::npos || equals == 0) line.Fail(fmt::format("'{}' should be bone=value", word));
  const bool adds = word[equals - 1] == '+';
  const std::string target = word.substr(0, adds ? equals - 1 : equals);
  const std::string value = word.substr(equals + 1);
  if (target == "show" || target == "hide") {
    const Kind kind = target == "show" ? Kind::Show : Kind::Hide;
    for (const std::string& group : line.List(value)) edits.push_back({line.Place(), kind, group});
    return;
  }

  // Without a dot, substr takes the whole target as the bone, so the lambda serves "arm" and
  // "arm.turn" alike.
  const size_t dot = target.find('.');
  const auto add = [&](Channel channel, float number) {
    edits.push_back({line.Place(), adds ? Kind::Add : Kind::Set, target.substr(0, dot), channel, number});
  };
  const bool pins = target.ends_with(".at");
  if (dot != std::string::npos && !pins) return add(line.Choose(kChannels, target.substr(dot + 1)), line.Number(value));
  // "arm=30" sets the angle, "arm=4,5" the place, and "arm=4,5,30" both. "arm.at=4,5" sets PinX
  // and PinY instead. With one number or three, the last is the angle.
  const std::vector<float> numbers = line.Numbers(value, pins ? 2 : 1, 3);
  if (numbers.size() != 2) add(Channel::Angle, numbers.back());
  if (numbers.size() == 1) return;
  add(pins ? Channel::PinX : Channel::X, numbers[0]);
  add(pins ? Channel::PinY : Channel::Y, numbers[1]);
  // Setting a place also decides whether the bone is pinned: 1 for ".at", 0 for a plain place.
  // Adding with "+=" moves it and leaves that choice alone.
  if (!adds) add(Channel::Pinned, pins ? 1 : 0);
}

void RigReader::ReadKeyWords(Statement& line, Key& key) {
  static const std::map<std::string, Ease> kEases{
      {"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}};
  static const std::map<std::string, Burst::Kind> kBursts{
      {"impact", Burst::Kind::Impact}, {"dust", Burst::Kind::Dust},   {"ring", Burst::Kind::Ring},
      {"shock", Burst::Kind::Shock},   {"flash", Burst::Kind::Flash}, {"streaks", Burst::Kind::Streaks}};
  // Options have to go first, as the loop below would read them as poses. On a key that is already
  // filled, easing, timing and label are replaced, while bursts, events and edits are added.
  if (const auto ease = line.Option("ease")) key.Easing = line.Choose(kEases, *ease);
  if (const auto timing = line.Option("time")) ParseTiming(line, *timing, key);
  ReadStrike(line, key.Blow);
  // Bursts are gathered kind by kind in the map's alphabetical order, not in the order of the
  // line. An option may be repeated for several bursts of one kind.
  for (const auto& [name, kind] : kBursts) {
    while (const auto burst = line.Option(name)) key.Bursts.push_back(ParseBurst(line, kind, *burst));
  }
  while (line.HasMore()) {
    const std::string word = line.Next("a pose");
    if (word.starts_with(':')) {
      key.Label = word.substr(1);
    } else if (word.starts_with('!') || word.starts_with('~')) {
      key.Events.push_back(ParseEvent(line, word));
    } else {
      ReadPoseEdit(line, word, key.Edits);
    }
  }
}

// The reference points into m_clip and holds until CloseBlock empties it.
Clip& RigReader::OpenClip(Statement& line) {
  if (!m_clip) line.Fail(fmt::format("'{}' belongs indented under a clip or a motion", line.Verb()));
  return *m_clip;
}

// Files the finished clip. A clip takes the place of an older one with its name and moves to the
// end of the list. Motions stay out of the Rig, but both kinds are copied to m_motions, where Play
// finds them.
void RigReader::CloseBlock() {
  m_group.clear();
  if (!m_clip) return;
  if (!m_clipIsMotion) {
    std::erase_if(m_rig.Clips, [&](const Clip& old) { return old.Name == m_clip->Name; });
    m_rig.Clips.push_back(*m_clip);
  }
  m_motions[m_clip->Name] = *m_clip;
  m_clip.reset();
}

void RigReader::ReadPose(Statement& line) {
  const bool anew = line.Flag("anew");
  // A pose that exists is carried on, with the new edits after the old ones, unless "anew" empties
  // it first.
  PoseEdits& edits = m_rig.Poses[line.Next("a name")];
  if (anew) edits.clear();
  while (line.HasMore()) ReadPoseEdit(line, line.Next("a pose"), edits);
}

void RigReader::Play(Statement& line, Clip& clip, const std::string& name) {
  // The open clip is not in m_motions until it closes, so a clip can play the older one of its own
  // name and build on it.
  const Clip& motion = line.Choose(m_motions, name);
  const float speed = line.NumberOption("speed", 1);
  if (speed <= 0) line.Fail("a speed must be above 0");
  const auto from = line.Option("from");
  const auto to = line.Option("to");
  const size_t first = from ? FindKey(line, motion.Keys, *from) : 0;
  // One past the key named by "to", so that key is played too.
  const size_t end = to ? FindKey(line, motion.Keys, *to) + 1 : motion.Keys.size();

  // Keys build on one another, so those skipped still shape the pose.
  PoseEdits skipped;
  // Played from the third key, the first key's edits are put before the second's, and both before
  // the third's. Later keys then get nothing extra. Of a skipped key just the edits survive, not
  // its time, strike, bursts or events.
  for (size_t index = 0; index < end; ++index) {
    Key key = motion.Keys[index];
    key.Seconds /= speed;
    key.Edits.insert(key.Edits.begin(), skipped.begin(), skipped.end());
    skipped = index < first ? key.Edits : PoseEdits{};
    if (index >= first) clip.Keys.push_back(std::move(key));
  }
  // Either side can switch these on, and neither can switch them off. Harmless, Projectile and
  // Weapons are not taken from the motion.
  clip.Airborne = clip.Airborne || motion.Airborne;
  clip.Loop = clip.Loop || motion.Loop;
  clip.Cycles.insert(clip.Cycles.end(), motion.Cycles.begin(), motion.Cycles.end());
  clip.Throughout.insert(clip.Throughout.end(), motion.Throughout.begin(), motion.Throughout.end());
}

void RigReader::ReadClip(Statement& line) {
  m_clipIsMotion = line.Verb() == "motion";
  Clip& clip = m_clip.emplace(Clip{.Place = line.Place(), .Name = line.Next("a name")});
  clip.Loop = line.Flag("loop");
  clip.Airborne = line.Flag("air");
  clip.Harmless = line.Flag("harmless");
  clip.Projectile = line.Option("projectile").value_or("");
  if (const auto weapons = line.Option("weapon")) clip.Weapons = line.List(*weapons);
  // Must come last: Play adds to Loop and Airborne, which the lines above would otherwise
  // overwrite.
  if (const auto motion = line.Option("play")) Play(line, clip, *motion);
}

void RigReader::ReadClips(Statement& line) {
  m_clipIsMotion = false;
  while (line.HasMore()) {
    // "slash=swing" makes a clip "slash" from the motion "swing"; "swing" alone serves as both
    // names. CloseBlock files each copy at once, so no clip is left open for indented lines.
    const Names names = Split(line.Next("a motion"), '=');
    m_clip = line.Choose(m_motions, names.back());
    m_clip->Name = names.front();
    m_clip->Place = line.Place();
    CloseBlock();
  }
}

void RigReader::ReadKey(Statement& line) {
  Key& key = OpenClip(line).Keys.emplace_back(Key{.Place = line.Place()});
  ParseTiming(line, line.Next("a time in milliseconds"), key);
  ReadKeyWords(line, key);
}

void RigReader::ReadPlay(Statement& line) { Play(line, OpenClip(line), line.Next("a motion")); }

void RigReader::ReadOn(Statement& line) {
  std::vector<Key>& keys = OpenClip(line).Keys;
  // The clip holds its own copies of the keys it played, so changing one leaves the motion as it
  // was.
  ReadKeyWords(line, keys[FindKey(line, keys, line.Next("a key's label"))]);
}

void RigReader::ReadAll(Statement& line) {
  while (line.HasMore()) ReadPoseEdit(line, line.Next("a pose"), OpenClip(line).Throughout);
}

void RigReader::ReadCycle(Statement& line) {
  Cycle cycle{.Place = line.Place(),
              .Phase = line.NumberOption("phase", 0),
              .Lag = line.NumberOption("lag", 0),
              .Turns = line.NumberOption("turns", 1)};
  // "arm.turn" waves the turn channel of the bones "arm", and "arm" alone waves the angle. A step
  // takes a lift in place of a channel.
  const Names target = Split(line.Next("bones"), '.');
  cycle.Bones = target[0];
  cycle.Amount = line.Number(line.Next("an amount"));
  if (line.Verb() == "step") {
    cycle.Lift = line.Number(line.Next("a lift"));
  } else {
    cycle.Target = target.size() > 1 ? line.Choose(kChannels, target[1]) : Channel::Angle;
  }
  OpenClip(line).Cycles.push_back(cycle);
}

}  // namespace qv::bake::rig
