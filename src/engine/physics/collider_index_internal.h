// Finds the active colliders near a place. It is apart from the simulation, so that it can follow every change at once,
// and so that triggers and hit boxes never cost the simulation anything.
#pragma once

#include <array>
#include <bit>

#include "engine/physics/box2d_internal.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/intersection.h"

namespace qv {

class ColliderIndex {
 public:
  // The collider is filed anew before the next search, or at FileChanged.
  void MarkChanged(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  void FileChanged();

  // Visits the colliders whose bounds come close enough to touch something in `area`.
  template <class Visit>
  void ForEachNear(const Rect& area, LayerMask solids, LayerMask triggers, Visit visit) {
    if (!m_changed.empty()) FileChanged();
    const Rect reach{area.Min - kWidestTouchingGap, area.Max + kWidestTouchingGap};
    m_solids.ForEachIn(reach, solids, visit);
    m_triggers.ForEachIn(reach, triggers, visit);
  }
  template <class Visit>
  void ForEachNear(const Rect& area, const ContactFilter& filter, Visit visit) {
    ForEachNear(area, filter.Layers, filter.UseTriggers ? filter.Layers : LayerMask(), visit);
  }

 private:
  // One tree per layer: a search for ground never walks past the characters.
  struct Forest {
    std::array<b2DynamicTree, LayerId::kCount> Trees;
    LayerMask Planted;

    template <class Visit>
    void ForEachIn(const Rect& area, LayerMask layers, Visit& visit) const {
      for (std::uint32_t bits = (layers & Planted).Bits; bits != 0; bits &= bits - 1) {
        Search<Visit> search{Trees[std::countr_zero(bits)], area, visit};
        search.Tree.Query(&search, ToBox2D(area));
      }
    }
  };

  template <class Visit>
  struct Search {
    const b2DynamicTree& Tree;
    const Rect& Area;
    Visit& Visitor;

    bool QueryCallback(int node) {
      auto& proxy = *static_cast<ColliderProxy*>(Tree.GetUserData(node));
      if (proxy.Bounds.Overlaps(Area)) Visitor(proxy);
      return true;
    }
  };

  void File(ColliderProxy& proxy);

  Forest m_solids;
  Forest m_triggers;
  ColliderList m_changed;
};

}  // namespace qv
