// One bake: plans the jobs, runs those that are out of date, removes what nothing makes any more, and checks that
// every asset which another names is there.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

struct BakeOptions {
  std::filesystem::path Content;
  std::filesystem::path Assets;
  std::filesystem::path Sheets;   // when set, the chosen jobs run even if up to date and draw their contact sheets
  std::vector<std::string> Only;  // parts of job names, with * as a wildcard; empty chooses every job
  bool Force = false;
  int Workers = 0;  // 0: one per core
  CodeHashes Code = CompiledCodeHashes();
};

struct BakeReport {
  struct JobTime {
    std::string Name;
    double Seconds = 0;
  };
  std::vector<JobTime> Ran;
  int UpToDate = 0;
  int Removed = 0;
  std::vector<std::filesystem::path> Sheets;
  std::vector<std::string> Errors;  // "file:line: reason"
};

BakeReport Bake(const std::vector<Baker>& bakers, const BakeOptions& options);

}  // namespace qv::bake
