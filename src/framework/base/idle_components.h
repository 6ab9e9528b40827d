// Services that the entry offers but that this game has no work for.
#pragma once

#include "framework/base/framework_component.h"

namespace qv {

class DataNodeComponent : public FrameworkComponent {};
class FileSystemComponent : public FrameworkComponent {};
class NetworkComponent : public FrameworkComponent {};
// The procedures and the characters each run a state machine of their own.
class FsmComponent : public FrameworkComponent {};

}  // namespace qv
