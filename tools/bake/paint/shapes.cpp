/*
 * Builds shapes as a bounding box and a Measure function that gives the signed distance to the
 * edge, negative inside, with a radius beside it. MakeShape looks the verb up in kShapes, whose
 * entries read the request's arguments and reduce outlines to Stroke, Polygon, Rectangle or Disc;
 * Ridge and Clouds take their edge from noise instead. The lambdas capture by value, so a shape
 * does not depend on the request that made it.
 */
#include "bake/paint/shapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace qv::bake::art {
namespace {

using Probe = Shape::Probe;
using Path = std::vector<Vec2>;

// How far along the segment the point nearest to `point` lies, from 0 to 1.
float ShareAlong(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  // The lower bound keeps a segment of no length from dividing by zero; its share is then 0.
  return std::clamp(glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-6f), 0.f, 1.f);
}

float Sample(const std::vector<float>& values, float share) {
  // Values 2, 6, 2 at share 0.25 give position 0.5 and so 4.
  const float position = share * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(position);
  return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - std::floor(position));
}

// A Catmull-Rom spline through the points.
Path Smoothed(const Path& points, bool closed) {
  constexpr int kPieces = 5;
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Path curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int piece = 0; piece < kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  // The pieces stop at t = 0.8, so an open curve still lacks its last point; a closed one leads
  // back to its first.
  if (!closed) curve.push_back(points.back());
  return curve;
}

Path PathOf(const ShapeRequest& request, size_t count, bool closed) {
  // Line passes its argument count less one. With no arguments that wraps to a huge count, which
  // the second test catches.
  if (count < 2 || count > request.Arguments.size()) throw ArtMistake("this shape needs more points");
  Path points;
  for (size_t i = 0; i < count; ++i) points.push_back(request.Argument(i).Pair());
  return request.Settings.Flag("curve") ? Smoothed(points, closed) : points;
}

Shape Around(const Path& points, float margin) {
  Shape shape;
  shape.Low = shape.High = points[0];
  for (const Vec2& point : points) {
    shape.Low = glm::min(shape.Low, point - margin);
    shape.High = glm::max(shape.High, point + margin);
  }
  return shape;
}

Shape Stroke(const Path& points, const std::vector<float>& widths) {
  if (widths.empty()) throw ArtMistake("a stroke needs a width");
  std::vector<float> radii;
  for (size_t i = 0; i < points.size(); ++i) {
    // Widths are spread by point number, not by length along the path. At least two points are
    // needed here, which the callers ensure.
    radii.push_back(Sample(widths, static_cast<float>(i) / static_cast<float>(points.size() - 1)) / 2);
  }
  Shape shape = Around(points, std::ranges::max(radii));
  shape.Measure = [=](Vec2 point) {
    Probe nearest{1e9f};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const float share = ShareAlong(point, points[i], points[i + 1]);
      const float radius = std::lerp(radii[i], radii[i + 1], share);
      const float distance = glm::distance(point, glm::mix(points[i], points[i + 1], share)) - radius;
      if (distance < nearest.Distance) nearest = {distance, radius};
    }
    return nearest;
  };
  return shape;
}

Shape Polygon(const Path& corners) {
  Shape shape = Around(corners, 0);
  const float radius = std::min(shape.High.x - shape.Low.x, shape.High.y - shape.Low.y) / 2.5f;
  shape.Measure = [=](Vec2 point) {
    float distance = 1e9f;
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
      distance = std::min(distance, glm::distance(point, glm::mix(from, to, ShareAlong(point, from, to))));
      // Finds edges that cross a ray to the right. The strict comparison counts a corner on the
      // ray once as the outline passes through it, and skips level edges, which would divide by
      // zero.
      const bool spansRow = (from.y > point.y) != (to.y > point.y);
      if (spansRow && point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y)) inside = !inside;
      from = to;
    }
    return Probe{inside ? -distance : distance, radius};
  };
  return shape;
}

Shape Rectangle(Vec2 corner, Vec2 opposite, const Options& options) {
  Shape shape = Around({corner, opposite}, 0);
  const Vec2 centre = (corner + opposite) / 2.f;
  const Vec2 half = shape.High - centre;
  const float thickness = std::min(half.x, half.y);
  const float rounding = std::min(options.Number("radius", 0), thickness);
  const float chamfer = options.Number("chamfer", 0);
  shape.Measure = [=](Vec2 point) {
    const Vec2 beyond = glm::abs(point - centre) - half + rounding;
    // The first term measures outside, the second inside: with half sizes of 10 and no rounding, a
    // point 13 right of the centre gives 3 and the centre gives -10.
    float distance = glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - rounding;
    // The chamfer is a diagonal line; 0.7071, about one over the root of two, turns the sum into a
    // distance. With no rounding, a chamfer of 4 takes 4 off both sides of a corner.
    if (chamfer > 0) distance = std::max(distance, (beyond.x + beyond.y + chamfer) * 0.7071f);
    return Probe{distance, thickness};
  };
  return shape;
}

Shape Disc(const ShapeRequest& request) {
  const Vec2 centre = request.Argument(0).Pair();
  // Zero radii would make Measure divide by zero.
  const Vec2 radii = glm::max(request.Argument(1).Pair(), 0.001f);
  const float radius = std::min(radii.x, radii.y);
  return {centre - radii, centre + radii, [=](Vec2 point) {
            return Probe{(glm::length((point - centre) / radii) - 1) * radius, radius};
          }};
}

Shape Line(const ShapeRequest& request) {
  const Path points = PathOf(request, request.Arguments.size() - 1, false);
  return Stroke(points, request.Arguments.back().Numbers());
}

Shape Solid(Shape shape) {
  shape.Solid = true;
  return shape;
}

// Centre, radii, width and the two angles; "taper" makes a crescent of it.
Shape Arc(const ShapeRequest& request, Vec2 angles) {
  const Vec2 centre = request.Argument(0).Pair();
  const Vec2 radii = request.Argument(1).Pair();
  std::vector<float> widths = request.Argument(2).Numbers();
  if (request.Settings.Flag("taper")) {
    const float width = request.Argument(2).Number();
    widths = {0, width * 0.6f, width * 0.92f, width, width * 0.92f, width * 0.6f, 0};
  }
  // One piece for every 9 degrees, so a full ring has 40. The limits keep short arcs round and
  // bound the work for long ones.
  const int pieces = std::clamp(static_cast<int>(std::abs(angles.y - angles.x) / 9), 6, 80);
  Path points;
  for (int i = 0; i <= pieces; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(pieces);
    points.push_back(centre + radii * DirectionOf(std::lerp(angles.x, angles.y, share)));
  }
  return Stroke(points, widths);
}

Shape Star(const ShapeRequest& request) {
  const Vec2 radii = request.Argument(1).Pair();
  const int corners = 2 * std::max(2, static_cast<int>(request.Argument(2).Number()));
  Path points;
  for (int i = 0; i < corners; ++i) {
    // Starts at the top. Five points make ten corners, with the first radius on even ones and the
    // second on odd ones.
    const float degrees = 90 + 360.f * static_cast<float>(i) / static_cast<float>(corners);
    points.push_back(request.Argument(0).Pair() + DirectionOf(degrees) * radii[i % 2]);
  }
  return Polygon(points);
}

Shape Bolt(const ShapeRequest& request) {
  const Vec2 from = request.Argument(0).Pair();
  const Vec2 span = request.Argument(1).Pair() - from;
  const float length = std::max(glm::length(span), 1.f);
  const float jag = request.Settings.Number("jag", 5);
  const int pieces = std::max(3, static_cast<int>(length / std::max(jag * 1.6f, 2.f)));
  Path points;
  for (int i = 0; i <= pieces; ++i) {
    // The ends stay on the given points; the others move sideways by up to jag, the same way for
    // the same seed.
    const float sway = i == 0 || i == pieces ? 0 : (Chance(request.Grain.Seed, i) * 2 - 1) * jag;
    const float share = static_cast<float>(i) / static_cast<float>(pieces);
    points.push_back(from + span * share + Vec2(-span.y, span.x) / length * sway);
  }
  return Stroke(points, request.Argument(2).Numbers());
}

// Everything below a skyline: its mean height, then how high and how wide its swells are.
Shape Ridge(const ShapeRequest& request) {
  const float level = request.Argument(0).Number();
  const Vec2 swell = request.Argument(1).Pair();
  const bool sharp = request.Settings.Flag("sharp");
  const auto probe = [=, noise = request.Grain](Vec2 point) {
    const float height = level + swell.x * noise.Fractal({point.x, 0}, {swell.y, 1}, sharp ? 5 : 3, sharp);
    // Measured straight up or down rather than to the nearest point, so on a slope it exceeds the
    // true distance.
    return Probe{point.y - height, swell.x};
  };
  // Three smooth octaves reach at most about 1.24 times the swell, and five creased ones less, so
  // 1.4 leaves room.
  return {request.SpriteLow, {request.SpriteHigh.x, level + swell.x * 1.4f}, probe};
}

// Patches between two heights: their size, and the share of the band that they cover.
Shape Clouds(const ShapeRequest& request) {
  const Vec2 band = request.Argument(0).Pair();
  const Vec2 size = request.Argument(1).Pair();
  const float threshold = 1 - 2 * request.Argument(2).Number();
  const auto probe = [=, noise = request.Grain](Vec2 point) {
    const float offCentre = (2 * point.y - band.x - band.y) / (band.y - band.x);
    // offCentre runs from -1 to 1 across the band. Its fourth power costs 0.1 halfway to the edge
    // but 1.6 at the edge, which thins the patches out there.
    const float density = noise.Fractal(point, size, 4) - 1.6f * std::pow(offCentre, 4.f);
    return Probe{(threshold - density) * size.y * 0.7f, size.y / 3};
  };
  return {{request.SpriteLow.x, band.x}, {request.SpriteHigh.x, band.y}, probe};
}

Shape Dot(const ShapeRequest& request) {
  // Snapping to whole coordinates makes the dot cover one cell of the grid.
  const Vec2 corner = glm::floor(request.Argument(0).Pair());
  return Rectangle(corner, corner + 1.f, request.Settings);
}

using Request = const ShapeRequest&;
// IsShape reads this table too, and RunVerb asks it first, so a definition named like a shape is
// never called.
const std::map<std::string_view, Shape (*)(Request)> kShapes = {
    {"disc", Disc},
    {"glow", Disc},
    {"ball", [](Request r) { return Solid(Disc(r)); }},
    {"line", Line},
    {"limb", [](Request r) { return Solid(Line(r)); }},
    {"box", [](Request r) { return Rectangle(r.Argument(0).Pair(), r.Argument(1).Pair(), r.Settings); }},
    {"fill", [](Request r) { return Rectangle(r.SpriteLow, r.SpriteHigh, r.Settings); }},
    {"dot", Dot},
    {"poly", [](Request r) { return Polygon(PathOf(r, r.Arguments.size(), true)); }},
    {"ring",
     [](Request r) {
       return Arc(r, {0, 360});
     }},
    {"arc", [](Request r) { return Arc(r, r.Argument(3).Pair()); }},
    {"star", Star},
    {"bolt", Bolt},
    {"ridge", Ridge},
    {"clouds", Clouds},
};

}  // namespace

const Value& ShapeRequest::Argument(size_t index) const {
  if (index >= Arguments.size()) throw ArtMistake("this shape needs more arguments");
  return Arguments[index];
}

bool IsShape(std::string_view verb) { return kShapes.contains(verb); }

// The lookup throws for an unknown verb; DrawShape gets here only after IsShape has agreed.
Shape MakeShape(std::string_view verb, const ShapeRequest& request) { return kShapes.at(verb)(request); }

}  // namespace qv::bake::art
