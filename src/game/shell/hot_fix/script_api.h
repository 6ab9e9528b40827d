// Everything that the hot-fix script can reach. docs/startup.md lists it as a script sees it.
#pragma once

#include "engine/scene/component.h"
#include "engine/script/script_domain.h"

namespace qv {

// Registers with the domain what the script may call and the forms in which its functions serve as our callbacks,
// handlers and routines. The script has no object of its own: its routines and requests belong to `host`, which also
// owns the domain.
void RegistAdaptor(ScriptDomain& domain, Component& host);

void OfferEventsToScript(ScriptDomain& domain, Component& host);
void OfferRoutinesToScript(ScriptDomain& domain, Component& host);
void OfferObjectsToScript(ScriptDomain& domain);

}  // namespace qv
