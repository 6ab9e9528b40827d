// The statements that build a body: bones, limbs, groups, solids and edges.
#include "bake/rig/source/rig_reader.h"

namespace qv::bake::rig {
namespace {

// Upper limit for the widths of a cloth, the radii of a tube and the links of a chain.
constexpr size_t kLongestList = 64;

// "coat", "coat+1" or "coat-2".
Shade ParseShade(const Statement& line, const std::string& text) {
  // The sign goes along with the number, so "coat-2" becomes the name "coat" with -2. Text without
  // a sign is the name alone.
  const size_t sign = text.find_first_of("+-");
  if (sign == std::string::npos) return {text};
  return {text.substr(0, sign), static_cast<int>(line.Number(text.substr(sign)))};
}

// One number is a sphere or a cube; of two, the smaller is also the depth.
Vec3 ParseExtent(const Statement& line, const std::string& text) {
  const std::vector<float> sizes = line.Numbers(text, 1, 3);
  // Testing the smallest size covers the others too. "3" gives 3,3,3, while "4,2" gives 4,2,2 and
  // "2,4" gives 2,4,2.
  const float smallest = std::ranges::min(sizes);
  if (smallest <= 0) line.Fail("a size must be above 0");
  return {sizes[0], sizes.size() > 1 ? sizes[1] : smallest, sizes.size() > 2 ? sizes[2] : smallest};
}

void ReadLump(Statement& line, Part& part) {
  part.Angle = line.NumberOption("angle", 0);
  part.Points = {line.Point(line.Next("a centre"))};
  part.Extent = ParseExtent(line, line.Next("a radius"));
}

// A point and its radius are added together, so Points and Radii keep the same length and order.
// The size test makes the loop ask for a second point even when the line has run out.
void ReadRod(Statement& line, Part& part) {
  while (line.HasMore() || part.Points.size() < 2) {
    part.Points.push_back(line.Point(line.Next("two points or more")));
    part.Radii.push_back(line.Number(line.Next("a radius after each point")));
  }
}

void ReadPlate(Statement& line, Part& part) {
  // The options must be taken before the loop, which reads whatever is left as points. The points
  // share this one z, and Vec2 drops a depth written in a point.
  const float z = line.NumberOption("z", 0);
  part.Bevel = line.NumberOption("bevel", 1.2f);
  while (line.HasMore() || part.Points.size() < 3) {
    part.Points.emplace_back(Vec2(line.Point(line.Next("three points or more"))), z);
  }
}

void ReadCloth(Statement& line, Part& part) {
  part.Angle = line.NumberOption("angle", -90);
  part.Stiffness = line.NumberOption("stiff", 1);
  part.Round = line.Flag("round");
  part.Points = {line.Point(line.Next("the point it hangs from"))};
  part.Length = line.Number(line.Next("a length"));
  // Widths are written from side to side but kept as radii, so "12,20" becomes 6 and 10.
  for (const float width : line.Numbers(line.Next("widths"), 2, kLongestList)) part.Radii.push_back(width / 2);
}

void ReadPixels(Statement& line, Part& part) {
  part.Shift = IVec2(line.Point(line.Option("shift").value_or("0,0")));
  part.Points = {line.Point(line.Next("a centre"))};
  while (line.HasMore() || part.Rows.empty()) {
    const std::string word = line.Next("rows");
    // A word such as "a=coat+1" gives the letter a its shade, and other words are rows. Both kinds
    // may be mixed, but the loop goes on asking until there is a row.
    if (word.size() > 2 && word[1] == '=') {
      part.Legend[word[0]] = ParseShade(line, word.substr(2));
    } else {
      part.Rows.push_back(word);
    }
  }
  // This waits until the loop is done, since a letter's shade may stand after the rows that use
  // it. The rows must form a rectangle, and '.' needs no shade.
  for (const std::string& row : part.Rows) {
    if (row.size() != part.Rows[0].size()) line.Fail("the rows differ in length");
    for (const char letter : row) {
      if (letter != '.' && !part.Legend.contains(letter)) line.Fail(fmt::format("'{}' has no colour", letter));
    }
  }
}

struct ShapeReader {
  Part::Shape Form;
  void (*Read)(Statement&, Part&);
};

}  // namespace

int RigReader::OneBone(Statement& line, const std::string& name) const {
  // A name can match several bones or none, hence the count. Only bones already added can match,
  // so a parent has a lower index than its children.
  const std::vector<int> matches = m_rig.MatchBones(name, line.Place());
  if (matches.size() != 1) line.Fail(fmt::format("'{}' should be one bone", name));
  return matches[0];
}

void RigReader::AddBone(Statement& line, Bone bone) {
  if (std::ranges::count(m_rig.Bones, bone.Name, &Bone::Name) > 0) {
    line.Fail(fmt::format("there is a bone '{}' already", bone.Name));
  }
  // Piece 0 means that the caller set none, and the bone becomes a piece of its own under its
  // index. Limbs and chains set it beforehand, so that their bones share one.
  if (bone.Piece == 0) bone.Piece = std::ssize(m_rig.Bones);
  m_rig.Bones.push_back(std::move(bone));
}

void RigReader::ReadBone(Statement& line) {
  Bone bone{.Name = line.Next("a name")};
  bone.Steady = line.Flag("steady");
  bone.Angle = line.NumberOption("angle", 0);
  bone.Parent = OneBone(line, line.Next("a parent"));
  bone.At = line.Point(line.Next("a point"));
  AddBone(line, bone);
}

void RigReader::ReadLimb(Statement& line) {
  const bool isArm = line.Verb() == "arm";
  Bone limb{.Name = line.Next("a name"), .Type = isArm ? Bone::Kind::Arm : Bone::Kind::Leg};
  // Taken before AddBone grows the list, so this is the index of ".upper". ".lower" follows at
  // Piece + 1 and the limb itself at Piece + 2.
  limb.Piece = std::ssize(m_rig.Bones);
  limb.Bend = line.NumberOption("bend", isArm ? -1 : 1);
  if (const auto partner = line.Option("grips")) limb.Partner = OneBone(line, *partner);
  const Vec3 foot = line.Point(line.Option("foot").value_or("0,0"));
  limb.Parent = OneBone(line, line.Next("a parent"));
  limb.At = line.Point(line.Next("a point"));
  const std::vector<float> lengths = line.Numbers(line.Next("two lengths"), 2, 2);
  limb.Upper = lengths[0];
  limb.Lower = lengths[1];
  if (limb.Upper <= 0 || limb.Lower <= 0) line.Fail("a length must be above 0");

  // Adds up the offsets from the limb to the topmost parent; angles play no part. A limb at 3,2 on
  // a topmost bone at 0,20 has its socket at 3,22, and a foot of 2,0 puts its footing at 5,0.
  Vec3 socket = limb.At;
  for (int bone = limb.Parent; bone >= 0; bone = m_rig.Bones[bone].Parent) socket += m_rig.Bones[bone].At;
  limb.Footing = Vec3(socket.x, 0, socket.z) + foot;

  for (const char* segment : {".upper", ".lower"}) {
    AddBone(line, {.Name = limb.Name + segment, .Type = Bone::Kind::Segment, .Piece = limb.Piece});
  }
  AddBone(line, limb);
}

void RigReader::ReadChain(Statement& line) {
  const std::string name = line.Next("a name");
  // Piece is the index of the first link, and the links are added in a row. ReadTube relies on
  // both.
  Bone link{.Piece = static_cast<int>(m_rig.Bones.size()), .Angle = line.NumberOption("angle", 0)};
  link.Steady = line.Flag("steady");
  link.Parent = OneBone(line, line.Next("a parent"));
  link.At = line.Point(line.Next("a point"));
  const float count = line.Number(line.Next("a number of links"));
  const float length = line.Number(line.Next("each link's length"));
  if (count < 2 || count > kLongestList) line.Fail(fmt::format("a chain has 2 to {} links", kLongestList));
  for (int number = 1; number <= count; ++number) {
    link.Name = name + std::to_string(number);
    AddBone(line, link);
    // The link just added is the last bone, and it becomes the parent of the next one. Only the
    // first link sits at the given point; the others lie one length along x from their parent.
    link.Parent = std::ssize(m_rig.Bones) - 1;
    link.At = {length, 0, 0};
    // A steady chain gives its angle to all links. Otherwise the first link has it and the rest
    // start at 0.
    if (!link.Steady) link.Angle = 0;
  }
}

void RigReader::ReadGroup(Statement& line) {
  m_group = line.Next("a name");
  const bool hidden = line.Flag("hidden");
  // try_emplace leaves a known group as it is, so opening a hidden group again without the flag
  // does not show it.
  m_rig.Groups.try_emplace(m_group, true);
  if (hidden) m_rig.Groups[m_group] = false;
}

void RigReader::ReadDrop(Statement& line) {
  while (line.HasMore()) {
    const std::string group = line.Next("a group");
    // Called for its check of the name; the result is not needed. The group keeps its entry and
    // visibility when its parts and edges go, so it can be filled again.
    line.Choose(m_rig.Groups, group);
    std::erase_if(m_rig.Parts, [&](const Part& part) { return part.Group == group; });
    std::erase_if(m_rig.Edges, [&](const Edge& edge) { return edge.Group == group; });
  }
}

void RigReader::ReadPart(Statement& line) {
  static const std::map<std::string, ShapeReader> kShapes{
      {"ball", {Part::Shape::Ball, ReadLump}},    {"box", {Part::Shape::Box, ReadLump}},
      {"rod", {Part::Shape::Rod, ReadRod}},       {"plate", {Part::Shape::Plate, ReadPlate}},
      {"cloth", {Part::Shape::Cloth, ReadCloth}}, {"pixels", {Part::Shape::Pixels, ReadPixels}}};
  // at() throws for a verb that is not in kShapes, so a new shape needs an entry both here and in
  // the verbs of ReadFile.
  const ShapeReader& reader = kShapes.at(line.Verb());
  Part part{.Place = line.Place(), .Form = reader.Form, .Group = m_group, .Paint = line.Flag("paint")};
  if (const auto end = line.Option("to")) part.EndBone = OneBone(line, *end);
  const bool paired = line.Flag("pair");
  const std::string bones = line.Next("a bone");
  // Pixels get their shades from the legend, so their line has no colour word.
  if (part.Form != Part::Shape::Pixels) part.Coat = ParseShade(line, line.Next("a colour"));
  reader.Read(line, part);

  // Copied once the reader has filled the part, so that just the points differ: 1,2,3 becomes
  // 1,2,-3. A name that matches two bones gives four parts with "pair".
  Part mirrored = part;
  for (Vec3& point : mirrored.Points) point.z = -point.z;
  for (const int bone : m_rig.MatchBones(bones, line.Place())) {
    part.Bone = mirrored.Bone = bone;
    m_rig.Parts.push_back(part);
    if (paired) m_rig.Parts.push_back(mirrored);
  }
}

// A rod along each link of a chain, with the radii spread over its whole length.
void RigReader::ReadTube(Statement& line) {
  const int first = OneBone(line, line.Next("a chain") + "1");
  const Shade shade = ParseShade(line, line.Next("a colour"));
  const std::vector<float> radii = line.Numbers(line.Next("radii"), 2, kLongestList);
  // The links are the bones that share the first one's Piece. A plain bone is alone in its piece
  // and counts 1.
  const int links = std::ranges::count(m_rig.Bones, m_rig.Bones[first].Piece, &Bone::Piece);
  if (links < 2) line.Fail("a tube needs a chain");
  for (int link = 0; link < links; ++link) {
    // The rod ends where the next link starts, and the second link's At serves for all since the
    // links are equally long. With two links the first spans 0 to 0.5 of the radii and the second
    // 0.5 to 1, so they meet at the joint.
    m_rig.Parts.push_back({.Place = line.Place(),
                           .Form = Part::Shape::Rod,
                           .Bone = first + link,
                           .Group = m_group,
                           .Coat = shade,
                           .Points = {Vec3(0), m_rig.Bones[first + 1].At},
                           .Radii = {Profile(radii, 1.0f * link / links), Profile(radii, (link + 1.0f) / links)}});
  }
}

void RigReader::ReadEdge(Statement& line) {
  Edge edge{.Name = line.Next("a name"), .Group = m_group, .Color = line.Option("color").value_or("smear")};
  line.Choose(m_rig.Palette, edge.Color);
  edge.Bone = OneBone(line, line.Next("a bone"));
  edge.Root = line.Point(line.Next("its root"));
  edge.Tip = line.Point(line.Next("its tip"));
  edge.Radius = line.Number(line.Next("a radius"));
  // An edge replaces one of the same name in the same group, while another group may hold its own
  // edge of that name.
  std::erase_if(m_rig.Edges, [&](const Edge& old) { return old.Name == edge.Name && old.Group == edge.Group; });
  m_rig.Edges.push_back(edge);
}

}  // namespace qv::bake::rig
