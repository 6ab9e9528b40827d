// What a baker fills in: the jobs that the content calls for, and the tree nodes that it can expand.
// Planning happens on every bake, so it only looks at what exists; the work belongs in the jobs.
#pragma once

#include <functional>
#include <set>

#include "bake/driver/job.h"

namespace qv::bake {

// Rewrites an object of a template or scene that has the expander's key, which is removed afterwards. It may add
// components and children (which are expanded in turn), and read, write and require through the tree's job.
using ExpandNode = std::function<void(Job& job, Json& node)>;

struct NodeExpander {
  std::string BakerFolder;
  std::string Key;
  ExpandNode Expand;
};

struct PlannedJob {
  std::string BakerFolder;
  std::string Name;
  std::string Fingerprint;
  std::function<void(Job&)> Run;
};

class Plan {
 public:
  explicit Plan(Sources& sources) : m_sources(sources) {}

  std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;
  // Unlike a job's reading, this makes nothing depend on the file.
  const std::string& Read(const std::string& path) const;
  Json ReadJson(const std::string& path) const;

  // `name` is unique, and by custom starts with the source's path: --only matches it. Jobs run on any thread, in
  // the order added, so add slow ones first. A job that captures data in place of reading it passes that data's
  // text as `fingerprint`.
  void Add(std::string name, std::function<void(Job&)> run, std::string_view fingerprint = {});
  // One job for each file that List finds.
  void AddForEach(std::string_view folder, std::string_view suffix,
                  const std::function<void(Job&, const std::string& path)>& run);
  void AddExpander(std::string key, ExpandNode expand);

  void BeginBaker(std::string_view baker) { m_baker = baker; }
  const std::vector<PlannedJob>& Jobs() const { return m_jobs; }
  const std::vector<NodeExpander>& Expanders() const { return m_expanders; }

 private:
  Sources& m_sources;
  std::string m_baker;
  std::set<std::string> m_names;
  std::vector<PlannedJob> m_jobs;
  std::vector<NodeExpander> m_expanders;
};

struct Baker {
  std::string Folder;  // of its code, in tools/bake
  std::function<void(Plan&)> PlanJobs;
};

}  // namespace qv::bake
