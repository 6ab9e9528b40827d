// quorvane-bake: turns content/ into the asset folder.

#include <CLI/CLI.hpp>
#include <chrono>

#include "bake/bakers.h"
#include "bake/driver/driver.h"

namespace qv::bake {
namespace {

// Runs the bake, prints the outcome and gives the exit code. The steady clock keeps a change of
// the system's time out of the figure.
int BakeAndReport(const BakeOptions& options, bool verbose) {
  const auto start = std::chrono::steady_clock::now();
  BakeReport report = Bake(AllBakers(), options);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

  if (verbose) {
    std::ranges::sort(report.Ran, {}, &BakeReport::JobTime::Seconds);
    for (const auto& [job, seconds] : report.Ran) fmt::print("{:6.2f} s  {}\n", seconds, job);
  }
  for (const std::filesystem::path& sheet : report.Sheets) fmt::print("{}\n", sheet.string());
  for (const std::string& error : report.Errors) fmt::print(stderr, "error: {}\n", error);
  fmt::print("{} baked, {} up to date, {} removed, {} errors in {:.1f} s\n", report.Ran.size(), report.UpToDate,
             report.Removed, report.Errors.size(), taken.count());

  // A pattern that matches no job would otherwise pass for a successful bake. Jobs that are up to
  // date count as chosen, so a second run with the same pattern still succeeds.
  const bool choseNothing = !options.Only.empty() && report.Ran.empty() && report.UpToDate == 0;
  // Left unsaid when there are other errors, which may be why nothing ran. The exit code is a
  // failure either way.
  if (choseNothing && report.Errors.empty()) fmt::print(stderr, "error: no job matches --only\n");
  return report.Errors.empty() && !choseNothing ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace qv::bake

int main(int argc, char** argv) {
  qv::bake::BakeOptions options{.Content = "content", .Assets = "build/assets"};
  bool sheets = false;
  bool verbose = false;
  CLI::App app("Turns Quorvane's content into its asset folder.");
  app.add_option("--content", options.Content, "The sources")->capture_default_str();
  app.add_option("--assets", options.Assets, "The asset folder")->capture_default_str();
  app.add_option("--only", options.Only, "Run only jobs whose names contain this; * matches anything");
  app.add_option("-j,--jobs", options.Workers, "How many jobs run at once");
  app.add_flag("--sheets", sheets, "Draw contact sheets, into sheets/ beside the asset folder");
  app.add_flag("--force", options.Force, "Run jobs that are up to date too");
  app.add_flag("-v,--verbose", verbose, "List the jobs that ran, slowest last");
  // On bad arguments, and after --help, this macro returns from main, so no bake starts.
  CLI11_PARSE(app, argc, argv);
  // Has to follow the parsing, as it builds on the folder given by --assets: build/assets leads to
  // build/sheets. The path is worked out as text, so neither folder needs to exist yet.
  if (sheets) options.Sheets = (options.Assets / "../sheets").lexically_normal();

  // Turns an exception that ends the whole bake into one error line and a failing exit code.
  try {
    return qv::bake::BakeAndReport(options, verbose);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
