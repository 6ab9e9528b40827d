// Bakes a small content folder that the test writes.
#pragma once

#include "bake/bakers.h"
#include "bake/driver/driver.h"
#include "support/temp_folder.h"

namespace qv::bake {

class BakeFixture : public testing::Test {
 protected:
  BakeFixture() { std::filesystem::create_directory(m_options.Content); }

  void Source(std::string_view path, std::string_view text) { WriteFile(m_options.Content / path, text); }
  std::filesystem::path AssetFile(std::string_view asset) const { return m_options.Assets / FullAssetPath(asset); }
  bool HasAsset(std::string_view asset) const { return std::filesystem::exists(AssetFile(asset)); }
  std::string Asset(std::string_view asset) const { return ReadFile(AssetFile(asset)); }

  // Bakes with only those of the game's bakers.
  void UseBakers(const std::set<std::string>& folders) {
    m_bakers = AllBakers();
    std::erase_if(m_bakers, [&](const Baker& baker) { return !folders.contains(baker.Folder); });
  }
  std::vector<std::string> BakeErrors() { return Bake(m_bakers, m_options).Errors; }
  // Expects no errors; answers the jobs that ran, sorted.
  std::vector<std::string> BakeJobs() {
    const BakeReport report = Bake(m_bakers, m_options);
    EXPECT_THAT(report.Errors, testing::IsEmpty());
    std::vector<std::string> names;
    for (const auto& job : report.Ran) names.push_back(job.Name);
    std::ranges::sort(names);
    return names;
  }

  TempFolder m_folder;
  BakeOptions m_options{.Content = m_folder / "content", .Assets = m_folder / "assets"};
  std::vector<Baker> m_bakers;
};

}  // namespace qv::bake
