#include "bake/plain/plain_baker.h"

namespace qv::bake {
namespace {

struct Route {
  std::string_view Folder;
  std::string_view Extension;  // empty takes every file, under its own name
  std::string_view AssetFolder;
  std::string_view AssetExtension;
};

constexpr std::array<Route, 4> kRoutes = {{
    {"tables", ".txt", "DataTables", ".txt"},
    {"configs", "", "Configs", ""},
    {"scripts", ".lua", "HotFixDLL", ".dll.bytes"},
    {"service", "", "Service", ""},
}};

}  // namespace

void PlanPlainFiles(Plan& plan) {
  for (const Route& route : kRoutes) {
    plan.AddForEach(route.Folder, route.Extension, [&route](Job& job, const std::string& path) {
      const std::string stem = path.substr(0, path.size() - route.Extension.size()).substr(route.Folder.size());
      job.Write(fmt::format("{}{}{}", route.AssetFolder, stem, route.AssetExtension), job.Read(path));
    });
  }
}

}  // namespace qv::bake
