// Finds the active colliders near a place. It is apart from the simulation, so that it can follow every change at once,
// and so that triggers and hit boxes never cost the simulation anything.
#pragma once

#include <array>
#include <bit>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/physics/box2d_internal.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/intersection.h"

namespace qv {

class ColliderIndex {
 public:
  // The collider is filed anew before the next search, or at FileChanged.
  void MarkChanged(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  // Its body may have changed: its holder is found again when it is filed.
  void ForgetHolder(ColliderProxy& proxy);
  void FileChanged();

  // Visits the colliders whose bounds come close enough to touch something in `area`. A visit that answers false ends
  // the search.
  template <class Visit>
  void ForEachNear(const Rect& area, LayerMask solids, LayerMask triggers, Visit visit) {
    if (!m_changed.empty()) FileChanged();
    const Rect reach{area.Min - kWidestTouchingGap, area.Max + kWidestTouchingGap};
    if (m_solids.ForEachIn(reach, solids, visit)) m_triggers.ForEachIn(reach, triggers, visit);
  }
  template <class Visit>
  void ForEachNear(const Rect& area, const ContactFilter& filter, Visit visit) {
    ForEachNear(area, filter.Layers, filter.UseTriggers ? filter.Layers : LayerMask(), visit);
  }
  // The same, among the colliders that `holder` holds alone, however many others are near.
  template <class Visit>
  void ForEachHeldNear(const SceneObject& holder, const Rect& area, const ContactFilter& filter, Visit visit) {
    if (!m_changed.empty()) FileChanged();
    const auto held = m_held.find(&holder);
    if (held == m_held.end()) return;
    const Rect reach{area.Min - kWidestTouchingGap, area.Max + kWidestTouchingGap};
    for (ColliderProxy* proxy : held->second) {
      const bool isSought = filter.UseTriggers || !proxy->Owner.IsTrigger();
      const bool isNear = isSought && filter.Layers.Contains(proxy->Owner.Layer()) && proxy->Bounds.Overlaps(reach);
      if (isNear && !GoesOn(visit, *proxy)) return;
    }
  }

 private:
  // Whether the search goes on after this visit.
  template <class Visit, class Proxy>
  static bool GoesOn(Visit& visit, Proxy& proxy) {
    if constexpr (std::is_same_v<decltype(visit(proxy)), bool>) {
      return visit(proxy);
    } else {
      visit(proxy);
      return true;
    }
  }

  // One tree per layer: a search for ground never walks past the characters.
  struct Forest {
    std::array<b2DynamicTree, LayerId::kCount> Trees;
    LayerMask Planted;

    // Whether the search went through to the end.
    template <class Visit>
    bool ForEachIn(const Rect& area, LayerMask layers, Visit& visit) const {
      for (std::uint32_t bits = (layers & Planted).Bits; bits != 0; bits &= bits - 1) {
        Search<Visit> search{Trees[std::countr_zero(bits)], area, visit};
        search.Tree.Query(&search, ToBox2D(area));
        if (search.IsEnded) return false;
      }
      return true;
    }
  };

  template <class Visit>
  struct Search {
    const b2DynamicTree& Tree;
    const Rect& Area;
    Visit& Visitor;
    bool IsEnded = false;

    bool QueryCallback(int node) {
      auto& proxy = *static_cast<ColliderProxy*>(Tree.GetUserData(node));
      if (proxy.Bounds.Overlaps(Area)) IsEnded = !GoesOn(Visitor, proxy);
      return !IsEnded;
    }
  };

  void File(ColliderProxy& proxy);
  void Unplant(ColliderProxy& proxy);
  void Hold(ColliderProxy& proxy);

  Forest m_solids;
  Forest m_triggers;
  ColliderList m_changed;
  // The filed colliders by their holders. A holder that holds none has no entry.
  std::unordered_map<const SceneObject*, std::vector<ColliderProxy*>> m_held;
};

}  // namespace qv
