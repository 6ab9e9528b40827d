/*
 * Maps world positions to the pixels of a camera's target, and keeps enabled cameras in the
 * renderer's list, from which Main picks the first without a texture.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace qv {
namespace {

constexpr float kSmallestSize = 0.001f;

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Renderer::Get().Cameras()) {
    if (!camera->Target) return camera;
  }
  return nullptr;
}

void Camera::Describe(Fields& fields) {
  fields("OrthographicSize", OrthographicSize);
  fields("CullingMask", CullingMask);
  fields("Background", Background);
  fields("Depth", Depth);
}

IVec2 Camera::PixelSize() const { return Target ? Target->Size() : Screen::Get().Size(); }

Affine Camera::WorldToPixels(IVec2 targetSize) const {
  // A size of 6 on a target 720 pixels high gives 60 pixels per unit. The floor prevents a
  // division by zero.
  const float pixelsPerUnit = targetSize.y / (2 * std::max(OrthographicSize, kSmallestSize));
  const Vec2 axis = DirectionOf(-Object().Rotation()) * pixelsPerUnit;
  Affine map{axis, Perpendicular(axis)};
  // Puts the camera's drawn position, smoothing included, at the middle of the target.
  map.Origin = Vec2(targetSize) * 0.5f - map.Vector(Object().DrawPosition());
  return map;
}

void Camera::OnEnabled() {
  if (Renderer* renderer = Renderer::Find()) renderer->m_cameras.push_back(this);
}

void Camera::OnDisabled() {
  if (Renderer* renderer = Renderer::Find()) std::erase(renderer->m_cameras, this);
}

}  // namespace qv
