// The chain of calls that led to a place in the program, for an error line that must say how it was reached.
#pragma once

#include <string>

namespace qv {

// One line per call, the caller's own first and the program's entry last. The programs export their functions, so a
// call reads by name; one that was inlined or is local reads as its file and offset, which addr2line can resolve.
std::string CallStack();

}  // namespace qv
