/*
 * Turns the shading of a draw call into OpenGL state. Use derives a set of features from the call,
 * looks up their program in m_programs, and has Build make one the first time. It then makes that
 * program current and sends the uniforms that differ from those it last held. Build puts a header
 * of defines before both shader bodies, and Attach compiles them. Textures are not bound here: the
 * programs read them from two fixed units. An OpenGL context must be current throughout.
 */
#include "engine/render/gl/shaders_internal.h"

#include "engine/render/window.h"

namespace qv {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aRegion;
layout(location = 4) in float aLit;
uniform vec3 uTarget;  // 1 / size, and the direction of y
out vec2 vTexel;
out vec2 vLightAt;
out vec4 vTint;
flat out vec4 vRegion;
flat out float vLit;

void main() {
  vec2 share = aPosition * uTarget.xy;
  gl_Position = vec4((share * 2.0 - 1.0) * vec2(1.0, uTarget.z), 0.0, 1.0);
  vTexel = aTexel;
  vLightAt = vec2(share.x, 1.0 - share.y);
  vTint = aTint;
  vRegion = aRegion;
  vLit = aLit;
}
)";

// Colours are premultiplied throughout.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D uSampler;
uniform highp sampler2D uLightMap;
uniform vec3 uPicture;  // 1 / size, and how far samples stay inside the region
uniform vec4 uTiling;   // repeats and offset
uniform vec3 uHighlight;
uniform vec3 uShade;
uniform vec4 uEffect;   // amount, flicker, how far the noise has risen, fade
in vec2 vTexel;
in vec2 vLightAt;
in vec4 vTint;
flat in vec4 vRegion;
flat in float vLit;
out vec4 oColor;

vec4 Sample(vec2 texel) {
  return texture(uSampler, clamp(texel, vRegion.xy + uPicture.z, vRegion.zw - uPicture.z) * uPicture.xy);
}

vec4 Picture() {
  vec2 texel = vTexel;
#if REPEATS
  vec2 size = vRegion.zw - vRegion.xy;
  texel = (texel - vRegion.xy) * uTiling.xy + uTiling.zw * size;
#endif
#if CRISP
  // Blends only the one screen pixel that straddles a texel's edge, so texels stay square and equally wide.
  vec2 edge = floor(texel + 0.5);
  texel = edge + clamp((texel - edge) * max(1.5 / (fwidth(texel) + 1e-5), 1.0), -0.5, 0.5);
#endif
#if REPEATS
  texel = vRegion.xy + mod(texel, size);
#endif
  return Sample(texel);
}

float Hash(vec2 p) {
  vec3 q = fract(p.xyx * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

float Noise(vec2 p) {
  vec2 cell = floor(p);
  vec2 t = smoothstep(0.0, 1.0, p - cell);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

// The texel within the sprite, so that patterns are as blocky as the art.
vec2 Cell() { return floor(vTexel - vRegion.xy); }

vec4 Shaded() {
  vec4 color = Picture();
#if defined(EFFECT_Flash)
  color.rgb = mix(color.rgb, uHighlight * color.a, uEffect.x);
#elif defined(EFFECT_Invert)
  color.rgb = mix(color.rgb, color.a - color.rgb, uEffect.x);
#elif defined(EFFECT_Recolor)
  float brightness = dot(color.rgb, vec3(0.3, 0.55, 0.15)) / max(color.a, 0.01);
  float stir = Noise((Cell() + vec2(0.0, uEffect.z)) / vec2(4.0, 6.0)) - 0.5;
  float tone = clamp(floor((brightness * 1.5 + stir * uEffect.y) * 5.0 + 0.5) / 5.0, 0.0, 1.0);
  color.rgb = mix(color.rgb, mix(uShade, uHighlight, tone) * color.a, uEffect.x);
#elif defined(EFFECT_Dissolve)
  const float kEdge = 0.12;
  float left = uEffect.w * 0.5 * (1.0 + kEdge) - (Noise(Cell() / 5.0) * 0.85 + Hash(Cell()) * 0.15);
  vec3 ember = mix(uHighlight, uShade, step(kEdge * 0.5, left)) * color.a;
  color = left <= 0.0 ? vec4(0.0) : vec4(left < kEdge ? ember : color.rgb, color.a);
#elif defined(EFFECT_Blur)
  // One direction of a Gaussian blur; the offset is the distance of the taps, in texels.
  vec2 tap = uTiling.zw;
  color = color * 0.26 + (Sample(vTexel + tap) + Sample(vTexel - tap)) * 0.23 +
          (Sample(vTexel + tap * 2.0) + Sample(vTexel - tap * 2.0)) * 0.14;
#elif defined(EFFECT_Fringe)
  vec2 outward = vTexel - (vRegion.xy + vRegion.zw) * 0.5;
  vec2 shift = outward * length(outward * uPicture.xy) * uEffect.x * 0.035;
  color = vec4(Sample(vTexel - shift).r, color.g, Sample(vTexel + shift).b, color.a);
#endif
  return color;
}

void main() {
  oColor = Shaded() * vTint;
#if LIT
  // A lit call may hold unlit quads.
  oColor.rgb *= mix(vec3(1.0), texture(uLightMap, vLightAt).rgb * 2.0, vLit);
#endif
}
)";

void Attach(GLuint program, GLenum stage, const std::string& header, const char* body) {
  const GLuint shader = glCreateShader(stage);
  // The header goes first because #version must precede everything else in the source. OpenGL
  // joins the strings, and without lengths it reads each up to its terminating null.
  const std::array sources{header.c_str(), body};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw DisplayError(fmt::format("The graphics driver refuses our shader: {}", log.data()));
  }
  glAttachShader(program, shader);
  // This only marks the shader for deletion. It lives on while it is attached, and goes with the
  // program.
  glDeleteShader(shader);
}

}  // namespace

Shaders::Program Shaders::Build(const Features& features) {
  // The flags print as 1 or 0, since the shader tests them with #if. The effect's name must match
  // an EFFECT_ branch there; one without a branch shows the plain picture.
  const std::string header =
      fmt::format("#version 300 es\n#define EFFECT_{}\n#define CRISP {:d}\n#define LIT {:d}\n#define REPEATS {:d}\n",
                  features.Effect, features.Crisp, features.Lit, features.Repeats);
  const GLuint name = glCreateProgram();
  Attach(name, GL_VERTEX_SHADER, header, kVertexShader);
  Attach(name, GL_FRAGMENT_SHADER, header, kFragmentShader);
  glLinkProgram(name);
  // glUniform1i writes to the program in use, so this must come before the samplers are set.
  glUseProgram(name);

  // Gives -1 for a uniform that these features leave unused, such as uLightMap without LIT. OpenGL
  // ignores values sent to -1.
  const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
  glUniform1i(find("uSampler"), kPictureUnit);
  glUniform1i(find("uLightMap"), kLightUnit);
  // The order must follow the fields of Program, whose locations all share one type. Given stays
  // empty, which makes the first Use send everything.
  return {name,           find("uTarget"), find("uPicture"), find("uTiling"), find("uHighlight"),
          find("uShade"), find("uEffect")};
}

void Shaders::Use(const DrawList::Call& call, const PassUniforms& pass) {
  const Shading& shading = call.Shader;
  const Texture& texture = *call.Source;
  // Blur takes uTiling.zw as the distance of its taps, so the offset must not shift the picture as
  // well.
  const bool repeats = shading.Repeats() && shading.Effect != ShaderEffect::Blur;
  const Features features{shading.Effect, texture.Filter == TextureFilter::Pixel, shading.Lit, repeats};
  auto found = m_programs.find(features);
  if (found == m_programs.end()) {
    found = m_programs.emplace(features, Build(features)).first;
    m_current = nullptr;  // building used it
  }

  Program& program = found->second;
  const Vec2 texelShare = 1.f / Vec2(texture.Size());
  // Half a texel keeps smooth filtering from blending in neighbours: a region from 16 to 32 is
  // sampled from 16.5 to 31.5. A texture that wraps by itself needs no inset, as its last texel
  // should blend into its first.
  const float inset = repeats && texture.Wrap == TextureWrap::Repeat ? 0 : 0.5f;
  // Noise is given small numbers, for it loses its grain on large ones.
  const float risen = std::floor(Repeat(pass.Time * shading.Speed, 6000));
  // At 2.5 seconds and a speed of 3, risen is 7, so the noise climbs in whole texels. Offset.y is
  // negated because texel rows count downwards.
  const Values values{
      .Target = {1.f / pass.TargetSize.x, 1.f / pass.TargetSize.y, pass.ToWindow ? 1.f : -1.f},
      .Picture = {texelShare.x, texelShare.y, inset},
      .Highlight = {shading.Highlight.r, shading.Highlight.g, shading.Highlight.b},
      .Shade = {shading.Shade.r, shading.Shade.g, shading.Shade.b},
      .Tiling = {shading.Tiling.x, shading.Tiling.y, shading.Offset.x, -shading.Offset.y},
      .Effect = {shading.Amount, shading.Flicker, risen, shading.Fade},
  };
  // Entries of a std::map stay where they are when others are added, so m_current remains valid.
  if (m_current != &program) glUseProgram(program.Name);
  m_current = &program;
  const auto send = [&](GLint location, const auto& wanted, const auto& given) {
    if (program.Given && wanted == given) return;
    if constexpr (std::tuple_size_v<std::decay_t<decltype(wanted)>> == 3) {
      glUniform3fv(location, 1, wanted.data());
    } else {
      glUniform4fv(location, 1, wanted.data());
    }
  };
  // On the first use this is a copy of the new values, and would compare equal. That is why send
  // also checks program.Given.
  const Values& given = program.Given.value_or(values);
  send(program.Target, values.Target, given.Target);
  send(program.Picture, values.Picture, given.Picture);
  send(program.Highlight, values.Highlight, given.Highlight);
  send(program.Shade, values.Shade, given.Shade);
  send(program.Tiling, values.Tiling, given.Tiling);
  send(program.Effect, values.Effect, given.Effect);
  // Each program keeps its own uniforms while others are in use, so this record still holds when
  // it is next chosen.
  program.Given = values;
}

}  // namespace qv
