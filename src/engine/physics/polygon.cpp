/*
 * Splits an outline by cutting off ears, triangles at convex corners that hold no other corner.
 * The outline is first wound counter-clockwise, which the signed tests rely on, and flat corners
 * are dropped before each round. As soon as the rest is convex and small enough it becomes the
 * last piece.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

// A corner whose triangle is smaller than this lies on a straight line, or repeats a point.
constexpr float kFlatArea = 1e-7f;

using Outline = std::vector<Vec2>;
using Triangle = std::array<Vec2, 3>;

Triangle CornerAt(const Outline& outline, std::size_t index) {
  const std::size_t count = outline.size();
  // Adding the count first keeps the unsigned index from wrapping below zero: of 5 corners, index
  // 0 gives 4, 0 and 1.
  return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

void DropFlatCorners(Outline& outline) {
  for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    if (std::abs(SignedArea(CornerAt(outline, i))) > kFlatArea) {
      ++i;
      continue;
    }
    outline.erase(outline.begin() + i);
    // A removal changes the triangles of both neighbours, so corners that passed before are
    // checked again.
    i = 0;
  }
}

bool IsConvex(const Outline& outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (SignedArea(CornerAt(outline, i)) < 0) return false;
  }
  return true;
}

bool Encloses(const Triangle& triangle, Vec2 point) {
  // The ear's own corners, and others at the same place, do not count, or every ear would be
  // blocked by itself. Points on an edge do count.
  if (std::ranges::find(triangle, point) != triangle.end()) return false;
  const auto [a, b, c] = triangle;
  return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

// Removes one convex corner that has no other corner inside it. Only an outline that crosses itself has none.
std::optional<Triangle> ClipEar(Outline& outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Triangle ear = CornerAt(outline, i);
    const auto isInside = [&](Vec2 point) { return Encloses(ear, point); };
    if (SignedArea(ear) < 0 || std::ranges::any_of(outline, isInside)) continue;
    outline.erase(outline.begin() + i);
    return ear;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Shape> SplitIntoConvexPieces(std::span<const Vec2> outline) {
  Outline rest(outline.begin(), outline.end());
  if (SignedArea(rest) < 0) std::ranges::reverse(rest);

  std::vector<Shape> pieces;
  for (DropFlatCorners(rest); rest.size() >= 3; DropFlatCorners(rest)) {
    // An L of six corners gives two triangles, and then the remaining four corners as one piece.
    if (rest.size() <= Shape::kMaxVertices && IsConvex(rest)) {
      pieces.push_back(Shape::Polygon(rest));
      break;
    }
    const std::optional<Triangle> ear = ClipEar(rest);
    // Pieces cut so far are kept when no further ear is found.
    if (!ear) break;
    pieces.push_back(Shape::Polygon(*ear));
  }
  return pieces;
}

}  // namespace qv
