/*
 * Gathers the jobs and node expanders of all bakers, each marked with the folder last given to
 * BeginBaker. Reading here goes straight to the sources and leaves no dependency.
 */
#include "bake/driver/plan.h"

namespace qv::bake {

std::vector<std::string> Plan::List(std::string_view folder, std::string_view suffix) const {
  return m_sources.List(folder, suffix);
}

const std::string& Plan::Read(const std::string& path) const { return m_sources.ReadExisting(path); }

Json Plan::ReadJson(const std::string& path) const { return m_sources.ReadJson(path); }

void Plan::Add(std::string name, std::function<void(Job&)> run, std::string_view fingerprint) {
  // Stamps are kept by job name, so two jobs of one name would overwrite each other's.
  if (!m_names.insert(name).second) throw DataError(fmt::format("{}: there are two jobs of this name", name));
  m_jobs.push_back({m_baker, std::move(name), HashOf(fingerprint), std::move(run)});
}

void Plan::AddForEach(std::string_view folder, std::string_view suffix,
                      const std::function<void(Job&, const std::string& path)>& run) {
  // The lambda copies run and path, since the job runs long after this list is gone.
  for (const std::string& path : List(folder, suffix)) Add(path, [=](Job& job) { run(job, path); });
}

void Plan::AddExpander(std::string key, ExpandNode expand) {
  m_expanders.push_back({m_baker, std::move(key), std::move(expand)});
}

}  // namespace qv::bake
