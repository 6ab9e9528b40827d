// A large grid of cells around a sprite's origin, y up, that remembers which part of it has been drawn on.
#pragma once

#include <glm/common.hpp>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace qv::bake {

// Pixels from `low` up to but not including `high`.
struct PixelArea {
  IVec2 Low{1 << 20};
  IVec2 High{-(1 << 20)};

  bool Empty() const { return Low.x >= High.x || Low.y >= High.y; }
  bool Contains(IVec2 pixel) const { return !Empty() && pixel == glm::clamp(pixel, Low, High - 1); }
  IVec2 Size() const { return Empty() ? IVec2(0) : High - Low; }
  PixelArea Grown(int pixels) const { return {Low - pixels, High + pixels}; }

  void Include(Vec2 centre, float radius = 0) {
    Low = glm::min(Low, IVec2(glm::floor(centre - radius)));
    High = glm::max(High, IVec2(glm::floor(centre + radius)) + 1);
  }
  void Include(const PixelArea& other) {
    Low = glm::min(Low, other.Low);
    High = glm::max(High, other.High);
  }

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int y = Low.y; y < High.y; ++y) {
      for (int x = Low.x; x < High.x; ++x) visit(IVec2(x, y));
    }
  }
};

inline Vec2 CentreOf(IVec2 pixel) { return Vec2(pixel) + 0.5f; }

// A trimmed picture and the area that it was cut from.
struct Cutout {
  Bitmap Picture;
  PixelArea Area;

  Color At(IVec2 pixel) const {
    return Area.Contains(pixel) ? Color::From(Picture.At(pixel.x - Area.Low.x, Area.High.y - 1 - pixel.y)) : kClear;
  }
};

template <typename Cell>
class Field {
 public:
  // Drawing is cut off this far from the origin. Cells up to kMargin beyond it can still be read.
  static constexpr int kReach = 256;
  static constexpr int kMargin = 4;

  static PixelArea Clipped(const PixelArea& area) { return {glm::max(area.Low, -kReach), glm::min(area.High, kReach)}; }

  static bool Holds(IVec2 pixel) { return std::max(std::abs(pixel.x), std::abs(pixel.y)) <= kReach; }

  const Cell& operator[](IVec2 pixel) const { return m_cells[Index(pixel)]; }
  const PixelArea& Drawn() const { return m_drawn; }

  void Set(IVec2 pixel, const Cell& cell) {
    m_drawn.Include(PixelArea{pixel, pixel + 1});
    m_cells[Index(pixel)] = cell;
  }

  void Clear() {
    m_drawn.ForEach([&](IVec2 pixel) { m_cells[Index(pixel)] = {}; });
    m_drawn = {};
  }

  // The drawn area and a border around it, with `colorOf(pixel)` for each pixel.
  template <typename ColorOf>
  Cutout Cut(int border, ColorOf colorOf) const {
    if (m_drawn.Empty()) return {};
    const PixelArea area = m_drawn.Grown(border);
    Bitmap bitmap(area.Size().x, area.Size().y);
    area.ForEach(
        [&](IVec2 pixel) { bitmap.At(pixel.x - area.Low.x, area.High.y - 1 - pixel.y) = colorOf(pixel).ToPixel(); });
    return {std::move(bitmap), area};
  }

 private:
  static constexpr int kSide = 2 * (kReach + kMargin);
  static size_t Index(IVec2 pixel) { return (pixel.y + kSide / 2) * kSide + pixel.x + kSide / 2; }

  std::vector<Cell> m_cells = std::vector<Cell>(kSide * kSide);
  PixelArea m_drawn;
};

}  // namespace qv::bake
