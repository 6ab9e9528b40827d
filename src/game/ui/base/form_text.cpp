/*
 * Raises a tip as an event, without touching any form itself.
 */
#include "game/ui/base/form_text.h"

#include "game/events/ui_events.h"

namespace qv {

void ShowTip(std::string text) { Fire(RequestShowTipEventArgs{.TipContent = std::move(text)}); }

}  // namespace qv
