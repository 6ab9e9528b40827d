// The one sprite shader, compiled on demand with only the features that a draw call uses: on a software renderer
// every instruction is paid for every pixel.
#pragma once

#include <GLES3/gl3.h>
#include <map>
#include <optional>

#include "engine/render/batcher.h"

namespace qv {

// What all draw calls of a pass share.
struct PassUniforms {
  IVec2 TargetSize;
  bool ToWindow = false;  // textures have their top row first, the window its bottom row
  float Time = 0;
};

// The programs go with the context.
class Shaders {
 public:
  static constexpr int kPictureUnit = 0;
  static constexpr int kLightUnit = 1;

  void Use(const DrawList::Call& call, const PassUniforms& pass);

 private:
  struct Features {
    ShaderEffect Effect;
    bool Crisp;
    bool Lit;
    bool Repeats;

    auto operator<=>(const Features&) const = default;
  };
  // The values that a program was last given, so that only changes are sent.
  struct Values {
    std::array<float, 3> Target, Picture, Highlight, Shade;
    std::array<float, 4> Tiling, Effect;

    bool operator==(const Values&) const = default;
  };
  struct Program {
    GLuint Name;
    GLint Target, Picture, Tiling, Highlight, Shade, Effect;
    std::optional<Values> Given;
  };

  static Program Build(const Features& features);

  std::map<Features, Program> m_programs;
  const Program* m_current = nullptr;
};

}  // namespace qv
