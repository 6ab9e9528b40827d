/*
 * Turns the channels of a pose into a placement for each bone. Bones are solved in list order, so
 * a parent must come before its children and a weapon hand before the hand that grips it. Plain
 * bones build on their parent, while a limb is worked out from where its hand or foot should be,
 * which also fills in its two segments. The body's own motion is applied last, to the whole
 * skeleton, so until then everything is measured in an upright body.
 */
#include "bake/rig/skeleton.h"

namespace qv::bake::rig {
namespace {

constexpr Vec3 kTowardViewer{0, 0, 1};
constexpr float kSocketGive = 0.15f;  // of a limb's length: shoulders and hips follow a reach that is too long
constexpr float kSteepestStand = 25;  // degrees
constexpr float kFullGrip = 3;        // pixels; a smaller grip is a hand on its way to the weapon

// Too short a vector has no direction, so the caller's fallback, itself of length 1, is used.
Vec3 Direction(Vec3 vector, Vec3 otherwise) {
  const float length = glm::length(vector);
  return length > 1e-4f ? vector / length : otherwise;
}

Vec3 Offset(const Channels& channels, float unit) {
  return Vec3(channels[Channel::X], channels[Channel::Y], channels[Channel::Z]) * unit / 100.0f;
}

glm::mat3 Sizing(const Channels& channels) {
  constexpr float kSmallest = 0.01f;
  const float size = std::max(channels[Channel::Size] / 100, kSmallest);
  // Squashing keeps the volume: a squash of 20 gives a height of 0.8 and a width of about 1.12,
  // and 0.8 x 1.12 x 1.12 is about 1. The floor keeps the root and the division finite.
  const float height = std::max(1 - channels[Channel::Squash] / 100, kSmallest);
  const float width = 1 / std::sqrt(height);
  return Stretch(size * Vec3(width, height, width));
}

glm::mat3 Orientation(const Channels& channels, float restAngle) {
  return Spin(restAngle + channels[Channel::Angle]) * Turn(channels[Channel::Turn]) * Tilt(channels[Channel::Tilt]);
}

// Axes whose x points along `along` and whose z faces the viewer as far as it can.
glm::mat3 AxesAlong(Vec3 along) {
  // The cross product vanishes when the limb points straight at the viewer, hence the fallback.
  const Vec3 across = Direction(glm::cross(kTowardViewer, along), {0, 1, 0});
  return {along, across, glm::cross(along, across)};
}

// A segment is drawn as if it hung straight down.
Placement SegmentBetween(Vec3 from, Vec3 to) { return {AxesAlong(Direction(to - from, {0, -1, 0})) * Spin(90), from}; }

// A hand's angle sweeps in a plane that `tilt` lays over, and its weapon always shows its flat.
glm::mat3 EndAxes(const Channels& channels) {
  const Vec3 along = Turn(channels[Channel::Turn]) * Tilt(channels[Channel::Tilt]) * Spin(channels[Channel::Angle])[0];
  return AxesAlong(along) * Sizing(channels);
}

Vec3 LimbTarget(const Bone& limb, const Channels& channels, Vec3 socket, const Skeleton& skeleton) {
  const float length = limb.Upper + limb.Lower;
  // A foot is placed from its footing and not from the hip, so it stays planted while the parent
  // bone moves.
  if (limb.Type == Bone::Kind::Leg) return limb.Footing + Offset(channels, length);

  // With X at 0, Y at 50 and a limb 20 long, the hand is aimed 10 pixels ahead of the shoulder.
  Vec3 target = socket + Spin(channels[Channel::X])[0] * channels[Channel::Y] * length / 100.0f;
  target.z = limb.Footing.z + channels[Channel::Z] * length / 100;
  target =
      glm::mix(target, Vec3(channels[Channel::PinX], channels[Channel::PinY], target.z), channels[Channel::Pinned]);
  if (limb.Partner < 0) return target;
  const float grip = channels[Channel::Grip];
  const Vec3 hilt = skeleton[limb.Partner] * Vec3(grip, 0, 0);
  // A grip of 1.5 pixels puts the hand halfway to the weapon. The sign chooses the side of the
  // other hand.
  return glm::mix(target, hilt, std::min(std::abs(grip) / kFullGrip, 1.0f));
}

void SolveLimb(const Bone& limb, int index, const Channels& channels, Skeleton& skeleton) {
  const float length = limb.Upper + limb.Lower;
  Vec3 socket = skeleton[limb.Parent] * limb.At;
  const Vec3 target = LimbTarget(limb, channels, socket, skeleton);
  const Vec3 along = Direction(target - socket, {0, -1, 0});
  // A limb of 20 reaching for 22 pulls its socket along by 2. Reaching for 30 it gets the limit of
  // 3, and the hand falls short.
  socket += along * std::clamp(glm::distance(socket, target) - length, 0.0f, length * kSocketGive);

  // Keeps the triangle possible, and the span above zero for the division below.
  const float span = glm::clamp(glm::distance(socket, target), std::abs(limb.Upper - limb.Lower) + 0.01f, length);
  // The law of cosines: two segments of 10 across a span of 16 put the joint 8 along the line and
  // 6 aside.
  const float toJoint = (limb.Upper * limb.Upper + span * span - limb.Lower * limb.Lower) / (2 * span);
  const float aside = std::sqrt(std::max(limb.Upper * limb.Upper - toJoint * toJoint, 0.0f));
  const Vec3 joint = socket + along * toJoint + AxesAlong(along)[1] * aside * limb.Bend;
  const Vec3 end = socket + along * span;

  // Relies on the two segments standing right before their hand or foot in the list.
  skeleton[index - 2] = SegmentBetween(socket, joint);
  skeleton[index - 1] = SegmentBetween(joint, end);
  skeleton[index] = {EndAxes(channels), end};
}

// A weapon that would pass through the floor swings out toward the viewer instead.
void KeepAboveGround(const Edge& edge, const Channels& channels, Placement& hand) {
  constexpr float kSharpness = 3;
  const float length = edge.Tip.x;
  const float clearance = std::max(hand.Origin.y, 0.0f) + edge.Radius + 2;
  Vec3 along = glm::normalize(hand.Axes[0]);
  if (along.y >= 0 || length <= clearance) return;
  // Eases the dip toward the clearance without reaching it. A weapon of 40 pointing straight down
  // with a clearance of 20 has its y go from -1 to about -0.48, a dip of 19.
  along.y /= std::pow(1 + std::pow(-along.y * length / clearance, kSharpness), 1 / kSharpness);
  // What y loses goes to z, so the direction keeps its length and its x.
  along.z = std::sqrt(std::max(1 - along.x * along.x - along.y * along.y, 0.0f));
  hand.Axes = AxesAlong(along) * Sizing(channels);
}

// The whole body squashes against the ground and turns about its centre.
Placement BodyPlacement(const Rig& rig, const Channels& channels) {
  const Vec3 centre(rig.Centre(), 0);
  const glm::mat3 turning =
      Spin(channels[Channel::Angle]) * Tilt(channels[Channel::Tilt]) * Turn(channels[Channel::Turn]);
  // Sizing is done about the ground point before the shift to the centre, so the feet stay down as
  // the height changes.
  return Placement{turning, centre + Offset(channels, rig.PoseUnit)} * Placement{Sizing(channels), -centre};
}

}  // namespace

Skeleton Solve(const Rig& rig, const Pose& pose) {
  // The floor test is made before the body turns, so it means little once the body leans far or
  // leaves the ground.
  const bool standing = !pose.Airborne && std::abs(pose.Bones[kBodyBone][Channel::Angle]) < kSteepestStand;
  Skeleton skeleton(rig.Bones.size());
  for (int index = 0; index < std::ssize(rig.Bones); ++index) {
    const Bone& bone = rig.Bones[index];
    const Channels& channels = pose.Bones[index];
    if (bone.Parent < 0) continue;
    if (bone.Type == Bone::Kind::Plain) {
      const Placement local{Orientation(channels, bone.Angle) * Sizing(channels),
                            bone.At + Offset(channels, rig.PoseUnit)};
      skeleton[index] = skeleton[bone.Parent] * local;
      // Keeps the position that the parent gave, but takes back its turn and its size.
      if (bone.Steady) skeleton[index].Axes = local.Axes;
    } else {
      SolveLimb(bone, index, channels, skeleton);
    }
    if (bone.Type != Bone::Kind::Arm || !standing) continue;
    for (const Edge& edge : rig.Edges) {
      // Done before later bones are solved, so a second hand grips the weapon where it ends up.
      if (edge.Bone == index && pose.Shows(edge.Group)) KeepAboveGround(edge, channels, skeleton[index]);
    }
  }
  const Placement body = BodyPlacement(rig, pose.Bones[kBodyBone]);
  for (Placement& placement : skeleton) placement = body * placement;
  return skeleton;
}

}  // namespace qv::bake::rig
