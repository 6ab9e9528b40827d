/*
 * Passes the hero's reach and use from the world's handles to whoever listens, which is how a
 * walking NPC learns of them. The smith also runs his own frame loop on the fixed step, and the
 * talkers offer a conversation after telling their listeners.
 */
#include "game/companions/npcs/npc_items.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/sound/sound_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/shell/my_game_entry.h"

namespace qv {

void NPCBaseItem::ShowOrHideInterActiveTip(bool show) {
  IInterActive::ShowOrHideInterActiveTip(show);
  DInteractive(show);
}

void NPCBlacksMith::Describe(Fields& fields) {
  NPCBaseItem::Describe(fields);
  fields("Renderer", m_sr);
  fields("Sprites", m_sprites);
  fields("UpdateTime", m_updateTime);
  fields("SoundIndex", m_soundIndex);
}

void NPCBlacksMith::OnEnabled() {
  m_index = 0;
  m_currentTime.Start(m_updateTime);
}

void NPCBlacksMith::OnFixedStep() {
  if (!m_currentTime.Tick() || !m_sprites || m_sprites->Sprites.empty()) return;
  m_currentTime.Start(m_updateTime);
  m_sr->Sprite = m_sprites->Sprites[m_index];
  // Tested before the index moves on, so the sound falls on the frame just shown. With four
  // sprites and a sound index of 2 it rings with the third sprite, once in four; an index beyond
  // the last sprite never rings.
  if (m_index == m_soundIndex) {
    MyGameEntry::Sound->PlaySound("Sounds/Environment/BlacksMith.mp3", "Sound",
                                  {.Priority = 100, .SpatialBlend = 1, .MaxDistance = 10}, Position());
  }
  m_index = (m_index + 1) % std::ssize(m_sprites->Sprites);
}

void NPCDemos::Describe(Fields& fields) {
  NPCBaseItem::Describe(fields);
  m_talk.Describe(fields);
}

void NPCDemos::EnableInterActive(ObjectBaseEntity& user) {
  NPCBaseItem::EnableInterActive(user);
  m_talk.Offer(*this, user);
}

}  // namespace qv
