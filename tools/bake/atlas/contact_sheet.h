// Lays labelled pictures out in rows on a plain ground, for an author to judge at a glance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/bitmap.h"

namespace qv::bake {

class ContactSheet {
 public:
  // Rows wrap at `width` pixels, counted before the `zoom`.
  explicit ContactSheet(int width = 800, int zoom = 2, Color ground = Color::Rgb(0x4a5468))
      : m_width(width), m_zoom(zoom), m_ground(ground) {}

  // Starts a new row, under a heading if one is given.
  void BeginRow(std::string_view heading = {});
  void Add(Bitmap picture, std::string_view label = {});
  Bitmap Draw() const;

 private:
  struct Placed {
    Bitmap Picture;
    int X = 0;
    int Y = 0;
  };

  void Place(Bitmap picture, int x, int y);

  int m_width;
  int m_zoom;
  Color m_ground;
  std::vector<Placed> m_placed;
  int m_x = 0;
  int m_rowTop = 0;
  int m_right = 0;
  int m_bottom = 0;
};

}  // namespace qv::bake
