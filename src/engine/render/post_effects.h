// Effects on the finished picture of the world. What is drawn on the screen afterwards, the forms, stays sharp.
#pragma once

#include "engine/render/batcher.h"
#include "engine/scene/component.h"

namespace qv {

class Device;

// It may sit on any object. Of several, the one enabled last counts.
class PostEffects : public Component {
 public:
  // From this aperture up the world is sharp; it is most blurred at 1.
  static constexpr float kSharpAperture = 14;

  struct DepthOfFieldSettings {
    bool Active = false;
    float Aperture = kSharpAperture;
  };
  struct ChromaticAberrationSettings {
    bool Active = false;
    float Intensity = 0;  // 0..1
  };

  void Describe(Fields& fields) override;
  // For the renderer.
  void Apply(Device& device, Batcher& batcher, const Texture& picture);

  DepthOfFieldSettings DepthOfField;
  ChromaticAberrationSettings ChromaticAberration;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Blur(Device& device, Batcher& batcher, const Texture& picture, float strength);
  void Fringe(Device& device, Batcher& batcher, const Texture& picture);

  TexturePtr m_copy;
  TexturePtr m_half;
  std::array<TexturePtr, 2> m_quarters;
};

}  // namespace qv
