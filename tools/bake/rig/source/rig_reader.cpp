/*
 * Runs through a file statement by statement and hands each one to the method that its first word
 * names. These methods fill one Rig and share the variables, the motions and the open block, so
 * the order of lines matters: a name has to be declared before a line that looks it up. A "use"
 * line reads its kits on the spot through the same ReadFile, and what they declare is there for
 * the next line. Blocks are closed before an unindented line runs and at the end of a file.
 */
#include "bake/rig/source/rig_reader.h"

namespace qv::bake::rig {
namespace {

// Splits at the first '=', so a value may hold another one: "a=b=c" gives "a" and "b=c".
std::pair<std::string, std::string> SplitAssignment(const Statement& line, const std::string& word) {
  const size_t equals = word.find('=');
  if (equals == std::string::npos) line.Fail(fmt::format("'{}' should be name=value", word));
  return {word.substr(0, equals), word.substr(equals + 1)};
}

// "c8d6e6" or "c8d6e6:metal".
Material ParseMaterial(const Statement& line, const std::string& text) {
  static const std::map<std::string, Finish> kFinishes{
      {"metal", Finish::Metal}, {"fur", Finish::Fur}, {"glow", Finish::Glow}};
  // Without a ':' this is the whole text, which is how the last line knows to choose Matte. For
  // "c8d6e6:metal" it is the six digits, and the finish starts one past the colon.
  const std::string digits = text.substr(0, text.find(':'));
  const std::optional<Color> color = Color::Parse(digits);
  if (!color) line.Fail(fmt::format("'{}' is not a colour like e8b088", text));
  return {MakeRamp(*color), digits == text ? Finish::Matte : line.Choose(kFinishes, text.substr(digits.size() + 1))};
}

}  // namespace

Rig RigReader::Read(Job& job, const std::string& path) {
  RigReader reader(job);
  reader.ReadFile(path);
  // Tested after all files are read, so the character line may stand anywhere, even in a kit.
  if (reader.m_rig.Name.empty()) throw BakeError(path, "there is no 'character' line");
  // A member is not moved out by a plain return, so the move is spelled out. The reader ends here
  // and has no more use for its Rig.
  return std::move(reader.m_rig);
}

void RigReader::ReadFile(const std::string& path) {
  static const std::map<std::string, void (RigReader::*)(Statement&)> kVerbs{{"character", &RigReader::ReadCharacter},
                                                                             {"use", &RigReader::ReadUse},
                                                                             {"set", &RigReader::ReadVariables},
                                                                             {"default", &RigReader::ReadVariables},
                                                                             {"color", &RigReader::ReadColors},
                                                                             {"skin", &RigReader::ReadSkin},
                                                                             {"require", &RigReader::ReadRequire},
                                                                             {"bone", &RigReader::ReadBone},
                                                                             {"arm", &RigReader::ReadLimb},
                                                                             {"leg", &RigReader::ReadLimb},
                                                                             {"chain", &RigReader::ReadChain},
                                                                             {"group", &RigReader::ReadGroup},
                                                                             {"drop", &RigReader::ReadDrop},
                                                                             {"ball", &RigReader::ReadPart},
                                                                             {"rod", &RigReader::ReadPart},
                                                                             {"box", &RigReader::ReadPart},
                                                                             {"plate", &RigReader::ReadPart},
                                                                             {"cloth", &RigReader::ReadPart},
                                                                             {"pixels", &RigReader::ReadPart},
                                                                             {"tube", &RigReader::ReadTube},
                                                                             {"edge", &RigReader::ReadEdge},
                                                                             {"pose", &RigReader::ReadPose},
                                                                             {"motion", &RigReader::ReadClip},
                                                                             {"clip", &RigReader::ReadClip},
                                                                             {"clips", &RigReader::ReadClips},
                                                                             {"key", &RigReader::ReadKey},
                                                                             {"play", &RigReader::ReadPlay},
                                                                             {"on", &RigReader::ReadOn},
                                                                             {"all", &RigReader::ReadAll},
                                                                             {"wave", &RigReader::ReadCycle},
                                                                             {"step", &RigReader::ReadCycle}};

  // The path is noted before the file is read, so two kits that use each other do not go round
  // forever. A kit wanted by several others is read once, at its first use.
  if (!m_filesRead.insert(path).second) return;
  for (Statement& line : SplitStatements(path, m_job.Read(path), m_variables)) {
    // Closing comes before the verb runs, so a motion is already filed when the next unindented
    // line plays it.
    if (!line.Indented()) CloseBlock();
    (this->*line.Choose(kVerbs, line.Verb()))(line);
    line.Finish();
  }
  // The last block has no unindented line after it to close it. For a kit, this also files its
  // last motion before the file that uses it goes on.
  CloseBlock();
}

void RigReader::ReadCharacter(Statement& line) {
  static const std::map<std::string, Role> kRoles{
      {"hero", Role::Hero}, {"enemy", Role::Enemy}, {"partner", Role::Partner}, {"npc", Role::NPC}};
  m_rig.Place = line.Place();
  m_rig.Name = line.Next("a name");
  m_rig.Cast = line.Choose(kRoles, line.Next("a role"));
  m_rig.BodySize = Vec2(line.Point(line.Next("the body's width,height in units")));
}

void RigReader::ReadUse(Statement& line) {
  while (line.HasMore()) {
    const std::string path = fmt::format("{}/{}", kCharacterFolder, line.Next("a kit"));
    const Names kits =
        path.ends_with("/*") ? m_job.List(path.substr(0, path.size() - 2), ".kit") : Names{path + ".kit"};
    for (const std::string& kit : kits) {
      if (!m_job.Exists(kit)) line.Fail(fmt::format("there is no {}", kit));
      ReadFile(kit);
    }
  }
}

void RigReader::ReadVariables(Statement& line) {
  while (line.HasMore()) {
    const auto [name, value] = SplitAssignment(line, line.Next("name=value"));
    // A default gives way to a value that is already there, so a rig can set a variable first and
    // then use a kit that has a default for it.
    if (line.Verb() == "default" && m_variables.contains(name)) continue;
    // A comma marks a list, which is kept as text. Anything else is worked out now and stored as a
    // plain decimal: 0.5 becomes "0.500000", and a tiny number gets no exponent. Later changes to
    // a variable used in the value have no effect on it.
    const bool isList = value.find(',') != std::string::npos;
    m_variables[name] = isList ? value : fmt::format("{:f}", line.Number(value));
    // Number is given the variable's name here, not its value, so the variable must be stored
    // first.
    if (name == "unit") m_rig.PoseUnit = line.Number(name);
  }
}

void RigReader::ReadColors(Statement& line) {
  const bool isDefault = line.Flag("default");
  while (line.HasMore()) {
    const auto [name, value] = SplitAssignment(line, line.Next("name=colour"));
    if (isDefault && m_rig.Palette.contains(name)) continue;
    // The value may name a colour of the palette, and that is tried before reading it as digits.
    // The material is copied as it is now, so changing the other colour later does not change this
    // one.
    const auto other = m_rig.Palette.find(value);
    m_rig.Palette[name] = other == m_rig.Palette.end() ? ParseMaterial(line, value) : other->second;
  }
}

void RigReader::ReadSkin(Statement& line) {
  Skin& skin = m_rig.Skins.emplace_back(Skin{.Name = line.Next("a name")});
  while (line.HasMore()) {
    const std::string word = line.Next("a colour or a pose");
    const auto [name, value] = SplitAssignment(line, word);
    // What the palette knows is a colour and anything else a pose edit, so colours must be
    // declared before the skins that change them. Unlike ReadColors, a skin takes digits alone and
    // not another colour's name. It stores just what differs from the Rig.
    if (m_rig.Palette.contains(name)) {
      skin.Palette[name] = ParseMaterial(line, value);
    } else {
      ReadPoseEdit(line, word, skin.Edits);
    }
  }
}

void RigReader::ReadRequire(Statement& line) {
  while (line.HasMore()) {
    // "slash:a,b" asks for the clip "slash" with the names a and b; without a ':' the list is
    // empty. Nothing is looked up here, so the clip may be declared later.
    const Names halves = Split(line.Next("a clip"), ':');
    m_rig.Required.push_back({line.Place(), halves[0], halves.size() > 1 ? Split(halves[1], ',') : Names{}});
  }
}

}  // namespace qv::bake::rig
