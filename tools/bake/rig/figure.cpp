/*
 * Adds the shown parts of a rig to a solid canvas, in the rig's own order, and hands back what the
 * canvas develops. A part takes its place from its bone in the solved skeleton and its brush from
 * the materials, and is then drawn as a solid, sampled from rows of characters, or turned into a
 * region that recolours the canvas. Bone indices run through all of this, so the rig and the
 * moment's skeleton must belong together.
 */
#include "bake/rig/figure.h"

#include "bake/driver/bake_error.h"
#include "bake/rig/cloth.h"

namespace qv::bake::rig {
namespace {

constexpr float kFarSide = -1.5f;    // limbs rooted behind this depth sit in the body's shade
constexpr float kUprightSlack = 24;  // degrees within which hand-set pixels stay square to the grid

std::vector<Vec2> Flattened(const std::vector<Vec3>& points) { return std::vector<Vec2>(points.begin(), points.end()); }

// Stretches a unit shape to the half sizes, then spins it, then moves it to the part's first
// point, which therefore has to exist.
Placement LumpPlacement(const Part& part) { return {Spin(part.Angle) * Stretch(part.Extent), part.Points[0]}; }

// Paint goes right through its bone along z, so that a band wraps around and a patch shows on both sides.
std::function<bool(Vec2)> PaintedRegion(const Part& part) {
  if (part.Form == Part::Shape::Plate) {
    return [polygon = Flattened(part.Points)](Vec2 point) { return Contains(polygon, point); };
  }
  if (part.Form == Part::Shape::Rod) {
    // The radii are read through a reference to the part, so this test must not outlive it.
    // Halfway between points with radii 4 and 2, it covers whatever is nearer than 3 to the spine.
    return [&part, spine = Flattened(part.Points)](Vec2 point) {
      for (size_t end = 1; end < spine.size(); ++end) {
        const float along = NearestAlong(spine[end - 1], spine[end], point);
        const Vec2 centre = glm::mix(spine[end - 1], spine[end], along);
        if (glm::distance(centre, point) < std::lerp(part.Radii[end - 1], part.Radii[end], along)) return true;
      }
      return false;
    };
  }
  // Measured in the lump's own space, where its edge lies at 1: with a half width of 4, a point 3
  // from the centre comes out at 0.75 and is covered.
  return [toLump = LumpPlacement(part).Inverse(), isBall = part.Form == Part::Shape::Ball](Vec2 point) {
    const Vec2 offset = glm::abs(Vec2(toLump * Vec3(point, 0)));
    return (isBall ? glm::length(offset) : std::max(offset.x, offset.y)) < 1;
  };
}

class Figure {
 public:
  Figure(SolidCanvas& canvas, const Rig& rig, const Materials& materials, const Moment& moment)
      : m_canvas(canvas), m_rig(rig), m_materials(materials), m_moment(moment) {}

  void Draw(const Part& part) {
    const Placement bone = PlaceOf(part.Bone);
    // Pixels leave before the coat is looked up, because each cell takes its shade from the legend
    // instead.
    if (part.Form == Part::Shape::Pixels) return DrawPixels(part, bone);
    const Brush brush = BrushOf(part, part.Coat);
    if (part.Paint) {
      const auto covers = PaintedRegion(part);
      // The test refers to a local variable, so the canvas has to finish with it before this call
      // returns.
      return m_canvas.Paint([&, toBone = bone.Inverse()](Vec3 point) { return covers(Vec2(toBone * point)); }, brush);
    }
    switch (part.Form) {
      case Part::Shape::Ball: return m_canvas.Ball(bone * LumpPlacement(part), brush);
      case Part::Shape::Box: return m_canvas.Box(bone * LumpPlacement(part), brush);
      case Part::Shape::Rod: return DrawRod(part, bone, brush);
      case Part::Shape::Cloth: return DrawCloth(m_canvas, part, m_moment, brush);
      default:
        // The first point's z sets the depth of the whole plate; the z of the other points is
        // dropped.
        const Placement plane = bone * Placement{.Origin = {0, 0, part.Points[0].z}};
        return m_canvas.Plate(plane, Flattened(part.Points), part.Bevel, brush);
    }
  }

 private:
  // Bones sit on whole pixels, or a face would crawl as the body breathes.
  Placement PlaceOf(int index) const {
    Placement bone = m_moment.Bones[index];
    bone.Origin = {glm::round(Vec2(bone.Origin)), bone.Origin.z};
    return bone;
  }

  Brush BrushOf(const Part& part, const Shade& shade) const {
    const auto material = m_materials.find(shade.Color);
    if (material == m_materials.end()) throw BakeError(part.Place, fmt::format("there is no colour '{}'", shade.Color));
    const Bone& bone = m_rig.Bones[part.Bone];
    // Depth is read at the bone that Piece names, not at the part's own, so limb bones that share
    // a piece fall into shade together.
    const bool isFarLimb = bone.Type != Bone::Kind::Plain && m_moment.Bones[bone.Piece].Origin.z < kFarSide;
    const bool shaded = isFarLimb && material->second.Sheen != Finish::Glow;
    return {&material->second, shade.Tone, part.Bone, bone.Piece, shaded};
  }

  void DrawRod(const Part& part, const Placement& bone, const Brush& brush) {
    const float scale = bone.Scale();
    for (size_t end = 1; end < part.Points.size(); ++end) {
      // The last point may hang on another bone, which lets a rod span the gap between two bones
      // that move apart.
      const bool leavesBone = part.EndBone && end + 1 == part.Points.size();
      const Vec3 to = (leavesBone ? PlaceOf(*part.EndBone) : bone) * part.Points[end];
      m_canvas.Rod(bone * part.Points[end - 1], part.Radii[end - 1] * scale, to, part.Radii[end] * scale, brush);
    }
  }

  void DrawPixels(const Part& part, const Placement& bone) {
    constexpr float kFacingAway = -0.75f;
    // Hides the picture once the bone's x axis points more than about 49 degrees away from the
    // viewer.
    if (glm::normalize(bone.Axes[0]).z < kFacingAway) return;
    const Vec2 up(bone.Axes[1]);
    float angle = glm::degrees(std::atan2(-up.x, up.y));
    // At 70 degrees the nearest right angle is 20 away, so the picture snaps to 90; at 60 it is 30
    // away and the angle stays.
    if (const float square = std::round(angle / 90) * 90; std::abs(angle - square) < kUprightSlack) angle = square;
    const float facing = bone.Axes[0].x * up.y - bone.Axes[0].y * up.x < 0 ? -1 : 1;
    // Undoes the bone's turn and mirroring, and flips y because rows count downward.
    const glm::mat2 toRows(Stretch({facing, -1, 1}) * Spin(-angle));

    const IVec2 size(part.Rows[0].size(), part.Rows.size());
    // Halved in whole numbers, so that cells line up with pixels at right angles. A positive shift
    // moves the picture ahead and up.
    const Vec2 middle(size / 2 + IVec2(-part.Shift.x, part.Shift.y));
    // The point's z is left out here and added to the depth of the dots, so the bone's turn cannot
    // swing it sideways.
    const Vec3 anchor = bone * Vec3(Vec2(part.Points[0]), 0);
    const Vec2 centre = glm::round(Vec2(anchor));
    PixelArea area;
    area.Include(centre, glm::length(Vec2(size + glm::abs(part.Shift))));
    area.ForEach([&](IVec2 pixel) {
      const IVec2 cell(glm::floor(toRows * (CentreOf(pixel) - centre) + middle));
      // The first row sets the width, so no other row may be shorter. A dot is a hole.
      if (cell != glm::clamp(cell, IVec2(0), size - 1) || part.Rows[cell.y][cell.x] == '.') return;
      const Brush brush = BrushOf(part, part.Legend.at(part.Rows[cell.y][cell.x]));
      if (part.Paint) return m_canvas.PaintDot(pixel, brush);
      m_canvas.Dot(pixel, anchor.z + part.Points[0].z, brush);
    });
  }

  SolidCanvas& m_canvas;
  const Rig& m_rig;
  const Materials& m_materials;
  const Moment& m_moment;
};

}  // namespace

Cutout DrawFigure(SolidCanvas& canvas, const Rig& rig, const Materials& materials, const Moment& moment) {
  Figure figure(canvas, rig, materials, moment);
  for (const Part& part : rig.Parts) {
    if (moment.Current.Shows(part.Group)) figure.Draw(part);
  }
  return canvas.Develop();
}

}  // namespace qv::bake::rig
