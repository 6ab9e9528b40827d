// A pose is a value for each channel of each bone, and a clip's keys unroll into one pose per frame.
#pragma once

#include "bake/rig/rig.h"

namespace qv::bake::rig {

class Channels {
 public:
  static constexpr size_t kCount = static_cast<size_t>(Channel::Count);

  Channels() { (*this)[Channel::Size] = 100; }
  float& operator[](Channel channel) { return m_values[static_cast<size_t>(channel)]; }
  float operator[](Channel channel) const { return m_values[static_cast<size_t>(channel)]; }

 private:
  std::array<float, kCount> m_values{};
};

struct Pose {
  std::vector<Channels> Bones;
  std::map<std::string, bool> Groups;
  bool Airborne = false;

  bool Shows(const std::string& group) const { return Groups.at(group); }
};

// What shows is taken from `to`.
Pose Blend(const Pose& from, const Pose& to, float amount);

struct PosedFrame {
  const Key* Source = nullptr;
  bool OpensKey = false;
  float Start = 0;  // seconds into the clip
  Pose Before;      // where the motion into this frame began
  Pose Current;
  bool MidSwing = false;  // the frame before was smeared too
};

std::vector<PosedFrame> PoseFrames(const Rig& rig, const Skin& skin, const Clip& clip);

}  // namespace qv::bake::rig
