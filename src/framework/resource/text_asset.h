// An asset taken as it is: a table, a dictionary, a script.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct TextAsset {
  static std::shared_ptr<TextAsset> Load(const std::string& path);

  std::string Text;
};

struct DataLine {
  int Number;  // from 1
  std::string_view Text;
};

// The lines that are neither empty nor begin with '#'. CR, LF and CR LF each end one.
std::vector<DataLine> DataLines(std::string_view text);

}  // namespace qv
