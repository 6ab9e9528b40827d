/*
 * Drives the bake with a tiny baker of its own, so that each test can count which jobs run. SetUp
 * bakes two notes once, and the tests then change a source, an asset, the stamps or the options
 * and bake again. What a second bake runs, keeps or removes is the thing under test.
 */
#include "bake/bake_fixture.h"

namespace qv::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One job for each notes/*.txt, which also reads the optional notes.head, and one that lists them.
void PlanNotes(Plan& plan) {
  plan.AddForEach("notes", ".txt", [](Job& job, const std::string& path) {
    const std::string head = job.Exists("notes.head") ? job.Read("notes.head") : "";
    job.Write("Notes/" + NameBelow("notes", path), head + job.Read(path));
    // Thrown after the write above, so a failing job has already offered a new asset by then.
    if (job.Read(path) == "bad") throw BakeError(path, 1, "it is bad");
    job.WriteSheet(NameBelow("notes", path), Bitmap(1, 1));
  });
  plan.Add("index", [](Job& job) { job.Write("Index", std::to_string(job.List("notes", ".txt").size())); });
}

class Driver : public BakeFixture {
 protected:
  void SetUp() override {
    m_bakers = {{"notes", PlanNotes}};
    // No baker is called "other" at first; its code must not matter to the notes.
    m_options.Code = {{"notes", "1"}, {"other", "1"}};
    Source("notes/a.txt", "A");
    Source("notes/deep/b.txt", "B");
    ASSERT_THAT(BakeJobs(), ElementsAre("index", "notes/a.txt", "notes/deep/b.txt"));
  }
};

TEST_F(Driver, RunsOnlyTheJobsWhoseInputsChanged) {
  // The same text written again is no change, whatever the file's time says.
  Source("notes/a.txt", "A");
  m_options.Code["other"] = "2";
  EXPECT_THAT(BakeJobs(), IsEmpty());

  Source("notes/a.txt", "Z");
  EXPECT_THAT(BakeJobs(), ElementsAre("notes/a.txt"));
  // A new note changes the listing that index reads, but not the other notes.
  Source("notes/c.txt", "C");
  EXPECT_THAT(BakeJobs(), ElementsAre("index", "notes/c.txt"));
  // The notes asked for this file while it was missing, so its arrival reruns all three; index
  // never asked.
  Source("notes.head", ">");
  EXPECT_EQ(BakeJobs().size(), 3u);
  EXPECT_EQ(Asset("Notes/a"), ">Z");
  m_options.Code["notes"] = "2";
  EXPECT_EQ(BakeJobs().size(), 4u);
}

TEST_F(Driver, ACopiedTreeIsUpToDate) {
  const TempFolder copy;
  std::filesystem::copy(m_folder.Path(), copy.Path(), std::filesystem::copy_options::recursive);
  m_options.Content = copy / "content";
  // The trailing slash must not hide the stamps, which lie beside the folder as "assets.stamps".
  m_options.Assets = copy / "assets/";
  EXPECT_THAT(BakeJobs(), IsEmpty());
  EXPECT_TRUE(HasAsset("Notes/a"));
}

TEST_F(Driver, MendsLostAndAlteredAssetsAndStamps) {
  std::filesystem::remove(AssetFile("Index"));
  // As long as the old text "A", so only the content gives the change away.
  WriteFile(AssetFile("Notes/a"), "Z");
  EXPECT_THAT(BakeJobs(), ElementsAre("index", "notes/a.txt"));
  // Cut-off stamps vouch for nothing, and all three jobs run again.
  m_folder.Write("assets.stamps", m_folder.Read("assets.stamps").substr(0, 150));
  EXPECT_EQ(BakeJobs().size(), 3u);
}

TEST_F(Driver, RemovesWhatNothingMakesAnyMore) {
  std::filesystem::remove(m_options.Content / "notes/deep/b.txt");
  BakeJobs();
  // The emptied folder goes along with its last asset.
  EXPECT_FALSE(HasAsset("Notes/deep"));
  EXPECT_TRUE(HasAsset("Notes/a"));
}

TEST_F(Driver, AFailedJobKeepsItsOldAssetsAndFailsAgain) {
  Source("notes/a.txt", "bad");
  Source("notes/deep/b.txt", "new");
  // The second bake must repeat the error: a failure is never stamped as done.
  for (int bake = 0; bake < 2; ++bake) EXPECT_THAT(BakeErrors(), ElementsAre("content/notes/a.txt:1: it is bad"));
  EXPECT_EQ(Asset("Notes/a"), "A");
  EXPECT_EQ(Asset("Notes/deep/b"), "new");
}

TEST_F(Driver, AFailedPlanRemovesNothing) {
  // "A" is no JSON, so the plan itself fails and names no jobs; the old assets must not pass for
  // leftovers.
  m_bakers = {{"notes", [](Plan& plan) { plan.ReadJson("notes/a.txt"); }}};
  EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("content/notes/a.txt:1")));
  EXPECT_TRUE(HasAsset("Notes/a"));
}

TEST_F(Driver, OnlyChoosesJobsAndSheetsRunThemAnyway) {
  // Case is ignored, the star spans "/deep/" and the pattern may match just a part of the name.
  m_options.Only = {"NOTES*b."};
  m_options.Sheets = m_folder / "sheets";
  Source("notes/a.txt", "Z");
  EXPECT_THAT(BakeJobs(), ElementsAre("notes/deep/b.txt"));
  EXPECT_TRUE(std::filesystem::exists(m_folder / "sheets/deep/b.png"));
  EXPECT_EQ(Asset("Notes/a"), "A");
}

TEST_F(Driver, TwoMakersOfOneAssetAreAnError) {
  // Nothing that index reads has changed since SetUp, yet its claim on the asset still counts.
  m_bakers.push_back({"other", [](Plan& plan) { plan.Add("rival", [](Job& job) { job.Write("Index", "2"); }); }});
  EXPECT_THAT(BakeErrors(), ElementsAre("rival: Assets/GameMain/Index is also made by index"));
}

}  // namespace
}  // namespace qv::bake
