/*
 * Keeps one record per type id in a single map shared by all callers; pointers from Find stay
 * valid, since nothing here erases.
 */
#include "game/characters/character_kinds.h"

namespace qv {
namespace {

std::map<int, CharacterKind> g_kinds;

}  // namespace

void CharacterKinds::Add(int typeId, const CharacterKind& kind) { g_kinds.insert_or_assign(typeId, kind); }

const CharacterKind* CharacterKinds::Find(int typeId) {
  const auto kind = g_kinds.find(typeId);
  return kind == g_kinds.end() ? nullptr : &kind->second;
}

const std::map<int, CharacterKind>& CharacterKinds::All() { return g_kinds; }

}  // namespace qv
