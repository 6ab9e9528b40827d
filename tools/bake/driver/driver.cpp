/*
 * Runs one bake from planning to report. Each baker fills the plan, worker threads then refresh
 * the chosen jobs, and stale files are removed and the stamps saved once the workers are done. A
 * stamp holds what a job read and made, as hashes, and IsUpToDate compares it with the present
 * state to decide whether the job can be skipped. Errors are gathered by Attempt rather than
 * ending the bake, so one failing job does not stop the others.
 */
#include "bake/driver/driver.h"

#include <fnmatch.h>
#include <atomic>
#include <chrono>
#include <thread>

#include "bake/driver/checks.h"
#include "engine/core/files.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;

class BakeRun {
 public:
  // Members are initialised in the order of their declaration, which matters as the plan needs the
  // sources and the stamps need their file. Appending "" and taking the parent drops a trailing
  // slash, so "build/assets" and "build/assets/" both give "build/assets.stamps", beside the
  // folder and not in it.
  explicit BakeRun(const BakeOptions& options)
      : m_options(options),
        m_sources(options.Content, options.Code),
        m_plan(m_sources),
        m_stampFile((options.Assets / "").parent_path().concat(".stamps")),
        m_oldStamps(LoadStamps(m_stampFile)),
        m_stamps(m_oldStamps) {}

  BakeReport Run(const std::vector<Baker>& bakers) {
    for (const Baker& baker : bakers) {
      m_plan.BeginBaker(baker.Folder);
      Attempt(baker.Folder, [&] { baker.PlanJobs(m_plan); });
    }
    // Without the whole plan, or with only part of it run, there is no telling what is stale or missing.
    const bool seesEverything = m_report.Errors.empty() && m_options.Only.empty();
    // Returns when all workers are done. A job that fails here does not stop RemoveStale, as
    // seesEverything is already settled, but it does stop CheckAssets.
    RunJobs();
    if (seesEverything) RemoveStale();
    // Saved even after errors, so that the jobs which succeeded need not run again.
    SaveStamps(m_stampFile, m_stamps);
    if (seesEverything && m_report.Errors.empty()) m_report.Errors = CheckAssets(m_stamps, m_options.Assets);

    // A fault in a shared source fails many jobs in the same words.
    std::ranges::sort(m_report.Errors);
    m_report.Errors.erase(std::ranges::unique(m_report.Errors).begin(), m_report.Errors.end());
    return m_report;
  }

 private:
  void Attempt(const std::string& what, const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      const std::string message = error.what();
      // A missing file's message does not tell who wanted it, so the job's name is put in front,
      // as in "b.json: content/a.json: no such file".
      const bool namesItsPlace = message.starts_with("content/") && !message.ends_with("no such file");
      const std::scoped_lock lock(m_mutex);
      m_report.Errors.push_back(namesItsPlace ? message : fmt::format("{}: {}", what, message));
    }
  }

  void RunJobs() {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
      // The shared counter hands each index to exactly one worker, in the order planned.
      for (std::size_t index = next++; index < m_plan.Jobs().size(); index = next++) {
        const PlannedJob& job = m_plan.Jobs()[index];
        if (IsChosen(job)) Attempt(job.Name, [&] { Refresh(job); });
      }
    };
    // Declared after next and work, so its destructor joins the threads while both still exist.
    // hardware_concurrency may answer 0, hence the max.
    std::vector<std::jthread> workers(m_options.Workers > 0 ? m_options.Workers
                                                            : std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
  }

  bool IsChosen(const PlannedJob& job) const {
    const auto matches = [&](const std::string& pattern) {
      // Without FNM_PATHNAME a * also matches slashes: "hero*bow" finds "sounds/hero/bow.json".
      return fnmatch(("*" + pattern + "*").c_str(), job.Name.c_str(), FNM_CASEFOLD) == 0;
    };
    return m_options.Only.empty() || std::ranges::any_of(m_options.Only, matches);
  }

  bool IsUpToDate(const PlannedJob& job) {
    // m_oldStamps never changes during the run, so this needs no lock while other workers store
    // new stamps.
    const auto found = m_oldStamps.find(job.Name);
    if (found == m_oldStamps.end() || found->second.Fingerprint != job.Fingerprint) return false;
    const auto isUnchanged = [&](const auto& input) { return m_sources.Hash(input.first) == input.second; };
    const auto isIntact = [&](const auto& asset) {
      const fs::path file = m_options.Assets / asset.first;
      // An asset that was deleted or edited by hand also makes its job run again.
      return fs::exists(file) && HashOf(ReadFile(file)) == asset.second;
    };
    const Stamp& stamp = found->second;
    return std::ranges::all_of(stamp.Inputs, isUnchanged) && std::ranges::all_of(stamp.Assets, isIntact);
  }

  void Refresh(const PlannedJob& planned) {
    const bool wantsSheets = !m_options.Sheets.empty();
    if (!m_options.Force && !wantsSheets && IsUpToDate(planned)) {
      const std::scoped_lock lock(m_mutex);
      ++m_report.UpToDate;
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    Job job(m_sources, wantsSheets);
    job.UseCode(planned.BakerFolder);
    planned.Run(job);
    // Reached only if the job did not throw, so a failed job writes nothing.
    Store(planned, job.TakeResult(), std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }

  void Store(const PlannedJob& planned, Job::Result result, double seconds) {
    const std::scoped_lock lock(m_mutex);
    Stamp stamp{planned.Fingerprint, std::move(result.Inputs), {}, std::move(result.Requirements)};
    for (const auto& [asset, bytes] : result.Assets) {
      WriteFile(m_options.Assets / asset, bytes);
      stamp.Assets[asset] = HashOf(bytes);
    }
    for (const auto& [name, bytes] : result.Sheets) {
      WriteFile(m_report.Sheets.emplace_back(m_options.Sheets / name), bytes);
    }
    // Comes after the writes: if one of them throws, the old stamp stays, and no new one vouches
    // for assets that were not written.
    m_stamps[planned.Name] = std::move(stamp);
    m_report.Ran.push_back({planned.Name, seconds});
  }

  // A job that failed keeps its old stamp, and so its old assets.
  void RemoveStale() {
    Stamps planned;
    std::set<fs::path> wanted;
    // Extracting a job that has no stamp, such as a new one that failed, gives an empty node, and
    // inserting that does nothing. What remains in m_stamps belongs to jobs no longer planned.
    for (const PlannedJob& job : m_plan.Jobs()) planned.insert(m_stamps.extract(job.Name));
    m_stamps = std::move(planned);
    for (const Stamp& stamp : std::views::values(m_stamps)) {
      // These paths match those found on disk because Job::Write stores them in normal form.
      for (const std::string& asset : std::views::keys(stamp.Assets)) wanted.insert(m_options.Assets / asset);
    }

    fs::create_directories(m_options.Assets / "Assets");
    // The listing is complete before anything is removed, as removal would disturb a running
    // iterator. It has parents before children, so the reversed walk can empty a folder and then
    // remove it.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(m_options.Assets / "Assets"), {});
    for (const fs::directory_entry& entry : std::views::reverse(entries)) {  // a folder comes after its files
      if (entry.is_directory()) {
        if (fs::is_empty(entry)) fs::remove(entry);
      } else if (!wanted.contains(entry)) {
        m_report.Removed += fs::remove(entry);
      }
    }
  }

  const BakeOptions& m_options;
  Sources m_sources;
  Plan m_plan;
  const fs::path m_stampFile;
  const Stamps m_oldStamps;

  std::mutex m_mutex;  // guards what follows
  Stamps m_stamps;
  BakeReport m_report;
};

}  // namespace

BakeReport Bake(const std::vector<Baker>& bakers, const BakeOptions& options) { return BakeRun(options).Run(bakers); }

}  // namespace qv::bake
