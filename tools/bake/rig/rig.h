// A character as its source describes it: bones, the solids on them, poses and clips. docs/characters.md has the
// language. Lengths are pixels (x ahead, y up from the ground, z toward the viewer) and angles degrees, anticlockwise.
#pragma once

#include "bake/paint/solids/solid_canvas.h"

namespace qv::bake::rig {

constexpr float kPixelsPerUnit = 32;

using Names = std::vector<std::string>;
using Materials = std::map<std::string, Material>;

// The value at `along` (0 to 1) of two or more values spread evenly.
float Profile(std::span<const float> values, float along);

struct Bone {
  // An arm or a leg is its hand or foot, and comes right after its two segments.
  enum class Kind { Plain, Segment, Arm, Leg };

  std::string Name;
  Kind Type = Kind::Plain;
  int Parent = -1;
  int Piece = 0;
  Vec3 At{0};
  float Angle = 0;
  bool Steady = false;  // moves with its parent but does not turn with it

  float Upper = 0;
  float Lower = 0;
  float Bend = 1;    // 1 puts the joint ahead of a hanging limb, -1 behind it
  Vec3 Footing{0};   // where a leg's end rests
  int Partner = -1;  // the hand whose weapon this one can grip
};

// Every rig starts with these two. The wind is posed like a bone, and moves cloth.
constexpr int kBodyBone = 0;
constexpr int kWindBone = 1;

struct Shade {
  std::string Color;
  int Tone = 0;
};

struct Part {
  enum class Shape { Ball, Rod, Box, Plate, Cloth, Pixels };

  std::string Place;
  Shape Form = Shape::Ball;
  int Bone = 0;
  std::optional<int> EndBone;  // carries a rod's last point
  std::string Group;
  Shade Coat;
  bool Paint = false;

  std::vector<Vec3> Points;
  std::vector<float> Radii;  // of a rod at each point; half widths of a cloth
  Vec3 Extent{1};            // half sizes of a ball or a box
  float Angle = 0;
  float Bevel = 0;

  float Length = 0;
  float Stiffness = 0;
  bool Round = false;

  Names Rows;
  IVec2 Shift{0};  // of the rows, in their own pixels
  std::map<char, Shade> Legend;
};

// What strikes: a line on a bone, whose sweep is both the smear and the hit box.
struct Edge {
  std::string Name;
  std::string Group;
  std::string Color;
  int Bone = 0;
  Vec3 Root{0};
  Vec3 Tip{0};
  float Radius = 0;
};

// An arm keeps its direction in X and its reach in Y. As far as it is Pinned (0 to 1), its hand is at PinX, PinY
// instead.
enum class Channel { X, Y, Z, Angle, Turn, Tilt, Size, Squash, Grip, Pinned, PinX, PinY, Count };

struct PoseEdit {
  enum class Kind { Set, Add, UsePose, Show, Hide };

  std::string Place;
  Kind Type = Kind::Set;
  std::string Name;  // of bones (a pattern), a pose or a group
  Channel Target = Channel::Angle;
  float Value = 0;
};
using PoseEdits = std::vector<PoseEdit>;

struct FrameEvent {
  std::string Name;
  float Value = 0;
  bool Once = true;
};

struct Burst {
  enum class Kind { Impact, Dust, Ring, Shock, Flash, Streaks };

  Kind Type = Kind::Impact;
  std::string Edge;  // at this edge's tip if it is named, else at `at`
  Vec2 At{0};
  float Size = 0;
};

struct Strike {
  Names Hits;
  Names Smears;
  std::optional<glm::vec4> Box;  // left, bottom, right, top
  bool Behind = false;
};

enum class Ease { Smooth, Linear, In, Out };

struct Key {
  std::string Place;
  std::string Label;
  float Seconds = 0;  // of each frame
  int Frames = 1;
  Ease Easing = Ease::Smooth;
  PoseEdits Edits;
  std::vector<FrameEvent> Events;
  std::vector<Burst> Bursts;
  Strike Blow;
};

// Added to the keys over the whole clip: a sine on one channel, or a walking step on legs.
struct Cycle {
  std::string Place;
  std::string Bones;
  std::optional<Channel> Target;  // none for a step
  float Amount = 0;
  float Lift = 0;
  float Phase = 0;
  float Lag = 0;  // of each further bone that matches
  float Turns = 1;
};

struct Clip {
  std::string Place;
  std::string Name;
  bool Loop = false;
  bool Harmless = false;
  bool Airborne = false;
  std::string Projectile;  // the event that releases it
  Names Weapons;
  std::vector<Key> Keys;
  std::vector<Cycle> Cycles;
  PoseEdits Throughout;
};

struct Skin {
  std::string Name;
  Materials Palette;
  PoseEdits Edits;
};

struct RequiredClip {
  std::string Place;
  std::string Clip;
  Names Events;
};

enum class Role { Hero, Enemy, Partner, NPC };

struct Rig {
  std::string Place;
  std::string Name;
  Role Cast = Role::Enemy;
  Vec2 BodySize{1};     // units
  float PoseUnit = 32;  // pixels that a bone moves for a pose's 100

  std::vector<Bone> Bones{{.Name = "body"}, {.Name = "wind"}};
  std::vector<Part> Parts;
  std::vector<Edge> Edges;
  std::map<std::string, bool> Groups{{"", true}};  // to whether it shows unless a pose says otherwise
  Materials Palette;
  std::vector<Skin> Skins;  // besides the character's own
  std::map<std::string, PoseEdits> Poses{{"stance", {}}};
  std::vector<Clip> Clips;
  std::vector<RequiredClip> Required;

  Vec2 Centre() const { return {0, std::round(BodySize.y * kPixelsPerUnit / 2)}; }
  // A name with * or ? may match nothing; any other must be a bone's. A * does not match the segments of limbs.
  std::vector<int> MatchBones(const std::string& pattern, std::string_view place) const;
};

}  // namespace qv::bake::rig
