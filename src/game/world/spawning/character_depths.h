// The z of each shown character's sprites. A character keeps its z while it is shown, so that characters that overlap
// keep their order, and characters of one kind lie next to one another: they share their kind's pictures, and the
// renderer draws neighbours that share a picture in one call, which keeps a crowd cheap to draw.
#pragma once

#include <map>

namespace qv {

class CharacterDepths {
 public:
  // Between a character's sprites, which a character's z must leave room for.
  static constexpr float kSpriteGap = 0.0001f;

  // `kindRank` orders the kinds: the lower lies in front.
  float AddOrGet(int entityId, int kindRank);
  void Remove(int entityId) { m_slots.erase(entityId); }

 private:
  struct Slot {
    int KindRank;
    int Index;  // among those of its kind
  };

  std::map<int, Slot> m_slots;
};

}  // namespace qv
