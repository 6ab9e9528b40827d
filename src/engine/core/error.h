// The exception for input that we cannot use.
#pragma once

#include <stdexcept>

namespace qv {

// A missing or malformed file or value. Its message names the file, the place and the reason, as far as known.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qv
