// Makes the portals known to content.
#pragma once

namespace qv {

void RegisterPortals();

}  // namespace qv
