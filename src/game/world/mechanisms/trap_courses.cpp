/*
 * Keeps a list of the living traps, each entered by its constructor and struck off by its
 * destructor, and asks them for their present courses whenever an area is tested.
 */
#include "game/world/mechanisms/trap_courses.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

std::vector<const TrapCourse*>& Listed() {
  static std::vector<const TrapCourse*> courses;
  return courses;
}

}  // namespace

TrapCourse::TrapCourse() { Listed().push_back(this); }

// A copy is a trap of its own, so it enters its own address.
TrapCourse::TrapCourse(const TrapCourse&) : TrapCourse() {}

TrapCourse::~TrapCourse() { std::erase(Listed(), this); }

bool TrapCourse::Meets(const Rect& area) {
  return std::ranges::any_of(Listed(), [&area](const TrapCourse* trap) {
    const std::optional<Rect> course = trap->Course();
    return course && course->Overlaps(area);
  });
}

}  // namespace qv
