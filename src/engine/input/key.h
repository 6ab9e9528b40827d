// The keys that the game listens to. A member's name is the key's SDL name.
#pragma once

#include "engine/core/enum.h"

namespace qv {

QV_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Return, Escape, Tab,
        Backspace, Delete, Left, Right, Up, Down, Home, End, F11);

}  // namespace qv
