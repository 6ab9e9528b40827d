/*
 * Unrolls a clip into frames. The edits of each key are applied to one running pose, so a change
 * lasts until a later key overrides it, and the result is kept as that key's pose. Frames are then
 * blended between neighbouring key poses, and the cycles are added on top by clip time, untouched
 * by the easing.
 */
#include "bake/rig/pose.h"

#include <numbers>

#include "bake/driver/bake_error.h"

namespace qv::bake::rig {
namespace {

constexpr int kDeepestPose = 16;
constexpr float kPi = std::numbers::pi_v<float>;

void Apply(const Rig& rig, const PoseEdits& edits, Pose& pose, int depth = 0) {
  for (const PoseEdit& edit : edits) {
    switch (edit.Type) {
      case PoseEdit::Kind::Set:
        for (const int bone : rig.MatchBones(edit.Name, edit.Place)) pose.Bones[bone][edit.Target] = edit.Value;
        break;
      case PoseEdit::Kind::Add:
        for (const int bone : rig.MatchBones(edit.Name, edit.Place)) pose.Bones[bone][edit.Target] += edit.Value;
        break;
      case PoseEdit::Kind::UsePose:
        if (!rig.Poses.contains(edit.Name))
          throw BakeError(edit.Place, fmt::format("there is no pose '{}'", edit.Name));
        // A loop is recognised by depth alone, so an honest chain of poses that nests this deep is
        // refused too.
        if (depth > kDeepestPose) throw BakeError(edit.Place, fmt::format("the pose '{}' uses itself", edit.Name));
        // The stance starts from scratch, dropping earlier edits and sizing the bones, while other
        // poses are laid over what is there. An empty pose must therefore get the stance first.
        if (edit.Name == "stance") pose = {std::vector<Channels>(rig.Bones.size()), rig.Groups};
        Apply(rig, rig.Poses.at(edit.Name), pose, depth + 1);
        break;
      case PoseEdit::Kind::Show:
      case PoseEdit::Kind::Hide:
        if (!rig.Groups.contains(edit.Name)) {
          throw BakeError(edit.Place, fmt::format("there is no group '{}'", edit.Name));
        }
        pose.Groups[edit.Name] = edit.Type == PoseEdit::Kind::Show;
        break;
    }
  }
}

// Each curve runs from 0 to 1. A quarter of the way through, Smooth gives about 0.16, In 0.06 and
// Out 0.44.
float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Linear: break;
  }
  return t;
}

// The foot slides back along the ground for the first half of the cycle, and swings forward through the air.
void AddStep(const Cycle& cycle, float phase, Channels& leg) {
  constexpr float kToeDrop = 1.6f;  // degrees for each unit of lift
  const bool grounded = phase < 0.5f;
  const float half = grounded ? phase * 2 : phase * 2 - 1;
  // With an amount of 10 the foot goes from 10 to -10 at an even pace, then back to 10 along a
  // cosine, so the two halves meet without a jump.
  leg[Channel::X] += cycle.Amount * (grounded ? 1 - 2 * half : -std::cos(half * kPi));
  if (grounded) return;
  leg[Channel::Y] += cycle.Lift * std::sin(half * kPi);
  // The last factor falls from 1.5 to 0.5, so the toe hangs most early in the swing. The sine
  // brings it level at both ends.
  leg[Channel::Angle] -= kToeDrop * cycle.Lift * std::sin(half * kPi) * (1.5f - half);
}

void AddCycle(const Rig& rig, const Cycle& cycle, float progress, Pose& pose) {
  float phase = progress * cycle.Turns + cycle.Phase;
  for (const int bone : rig.MatchBones(cycle.Bones, cycle.Place)) {
    if (cycle.Target) {
      pose.Bones[bone][*cycle.Target] += cycle.Amount * std::sin(phase * 2 * kPi);
    } else {
      // A lagging bone can have a negative phase, and a step needs 0 to 1: -0.25 becomes 0.75.
      AddStep(cycle, glm::fract(phase), pose.Bones[bone]);
    }
    phase -= cycle.Lag;
  }
}

// The stance, then the pose of each key.
std::vector<Pose> KeyPoses(const Rig& rig, const Skin& skin, const Clip& clip) {
  Pose running;
  Apply(rig, {{clip.Place, PoseEdit::Kind::UsePose, "stance"}}, running);
  std::vector<Pose> poses{running};
  for (const Key& key : clip.Keys) {
    Apply(rig, key.Edits, running);
    poses.push_back(running);
  }
  const bool holdsWeapon = clip.Weapons.size() == 1 && rig.Groups.contains(clip.Weapons[0]);
  // These edits go onto the finished poses and not the running one, or an Add would pile up from
  // key to key. The skin comes last and so has the final word.
  for (Pose& pose : poses) {
    pose.Airborne = clip.Airborne;
    if (holdsWeapon) pose.Groups[clip.Weapons[0]] = true;
    Apply(rig, clip.Throughout, pose);
    Apply(rig, skin.Edits, pose);
  }
  // The first key of a loop then sets out from where the last one ends.
  if (clip.Loop) poses.front() = poses.back();
  return poses;
}

}  // namespace

Pose Blend(const Pose& from, const Pose& to, float amount) {
  Pose pose = to;
  for (size_t bone = 0; bone < pose.Bones.size(); ++bone) {
    for (size_t index = 0; index < Channels::kCount; ++index) {
      const auto channel = static_cast<Channel>(index);
      pose.Bones[bone][channel] = std::lerp(from.Bones[bone][channel], to.Bones[bone][channel], amount);
    }
    // A pin that only one of the two poses has stays where it is while the hand comes or goes.
    for (const Channel pin : {Channel::PinX, Channel::PinY}) {
      // Without this, a hand on its way to a pin at 40 would chase a point sliding there from the
      // unpinned pose's value.
      if (from.Bones[bone][Channel::Pinned] == 0) pose.Bones[bone][pin] = to.Bones[bone][pin];
      if (to.Bones[bone][Channel::Pinned] == 0) pose.Bones[bone][pin] = from.Bones[bone][pin];
    }
  }
  return pose;
}

std::vector<PosedFrame> PoseFrames(const Rig& rig, const Skin& skin, const Clip& clip) {
  const std::vector<Pose> poses = KeyPoses(rig, skin, clip);
  float duration = 0;
  for (const Key& key : clip.Keys) duration += key.Seconds * key.Frames;

  std::vector<PosedFrame> frames;
  float time = 0;
  for (size_t index = 0; index < clip.Keys.size(); ++index) {
    const Key& key = clip.Keys[index];
    const auto poseAt = [&](int step, float seconds) {
      // There is one more pose than there are keys, so key `index` moves from pose `index` to the
      // next.
      Pose pose = Blend(poses[index], poses[index + 1], Eased(key.Easing, 1.0f * step / key.Frames));
      for (const Cycle& cycle : clip.Cycles) AddCycle(rig, cycle, seconds / duration, pose);
      return pose;
    };
    for (int step = 0; step < key.Frames; ++step) {
      const bool midSwing = !frames.empty() && !frames.back().Source->Blow.Smears.empty();
      // A frame shows the end of its step: four frames sit at 0.25, 0.5, 0.75 and 1, and the last
      // lands on the key's pose. The frame points into the clip, which must outlive it.
      frames.push_back({&key, step == 0, time, poseAt(step, time - key.Seconds), poseAt(step + 1, time), midSwing});
      time += key.Seconds;
    }
  }
  return frames;
}

}  // namespace qv::bake::rig
