/*
 * Checks how data gets into the framework: tables and dictionaries from text, and resource updates
 * and web requests from a local test server. The table and web tests subscribe to events, while
 * the updater reports through callbacks; both write to Diary. Files are read within a Step, but
 * network answers take real time, so the Online tests wait with AwaitNote. An update runs in a
 * fixed order: UpdateList brings in the version list, Check compares the files with it, and Update
 * fetches what differs.
 */
#include <thread>

#include "engine/core/text.h"
#include "framework/framework_fixture.h"
#include "framework/localization/localization_component.h"
#include "framework/net/web_request_component.h"
#include "framework/table/data_table_component.h"
#include "support/test_server.h"

namespace qv {
namespace {

struct NumberRow : DataRowBase {
  int Id() const override { return Number; }
  // A line that is no number has no value to give, and the load of the table fails at that line.
  void ParseDataRow(std::string_view line) override { Number = ParseInt(line).value(); }

  int Number = 0;
};

using Reading = FrameworkTest;

TEST_F(Reading, ATableLoadsWholeInFileOrderOrNotAtAll) {
  WriteAsset("Good.txt", "# heading\r\n7\r\n\r\n3\r5\n");
  WriteAsset("Twice.txt", "1\n\n1");
  WriteAsset("Bad.txt", "1\none");
  Boot();
  Subscribe<LoadDataTableSuccessEventArgs>(this, [this](const LoadDataTableSuccessEventArgs& event) {
    Diary::Note(event.Sender == this ? event.AssetName : "not mine");
  });
  Subscribe<LoadDataTableFailureEventArgs>(this, [](const LoadDataTableFailureEventArgs& event) {
    // Keeps the file and line and drops the reason: the colon in "Bad.txt:2" has no space after
    // it, so the cut falls behind the number.
    Diary::Note(event.ErrorMessage.substr(0, event.ErrorMessage.find(": ")));
  });
  DataTableComponent& tables = The<DataTableComponent>();
  tables.ReadData(tables.CreateDataTable<NumberRow>("Twice"), "Twice.txt", 0, this);
  tables.ReadData(tables.CreateDataTable<NumberRow>("Bad"), "Bad.txt", 0, this);
  // Asked for last but with 100 instead of 0, it is reported first; the other two follow in the
  // order of their requests.
  tables.ReadData(tables.CreateDataTable<NumberRow>(), "Good.txt", 100, this);
  EXPECT_EQ(tables.GetDataRow<NumberRow>(7), nullptr);
  Step();
  EXPECT_EQ(Diary::Take(), "Good.txt, Twice.txt:3, Bad.txt:2");
  EXPECT_EQ(tables.GetDataTable<NumberRow>()->GetAllDataRows().at(2)->Id(), 5);
  // The first line of Bad.txt was a good row, yet none is kept once a later line fails.
  EXPECT_EQ(tables.GetDataTable<NumberRow>("Bad")->Count(), 0);
}

TEST_F(Reading, DictionariesCountForTheCurrentLanguageOnly) {
  Boot();
  LocalizationComponent& texts = The<LocalizationComponent>();
  const std::string_view dictionary = R"(<Dictionaries>
    <Dictionary Language="English"><String Key="Gold" Value="{0} gold"/></Dictionary>
    <Dictionary Language="ChineseTraditional"><Note/><String Key="Gold" Value="{0} 金幣"/></Dictionary></Dictionaries>)";
  EXPECT_TRUE(texts.ParseData(dictionary));
  EXPECT_EQ(texts.GetString("Gold", 3), "3 金幣");
  EXPECT_EQ(texts.GetString("Silver"), "Silver");
  // Refused in turn: a key that is already there, a dictionary without a language, a wrong root
  // element, and broken XML.
  for (const std::string_view refused : {dictionary, {"<Dictionaries><Dictionary/></Dictionaries>"}, {"<a/>"}, {"<"}}) {
    EXPECT_FALSE(texts.ParseData(refused)) << refused;
  }
}

struct Online : FrameworkTest {
  Online() {
    WriteAsset("Same.txt", "same");
    WriteAsset("News.txt", "old");
    Boot();
    Updater().UpdatePrefixUri = Server.Url("/v1");
  }

  static ResourceUpdater& Updater() { return The<ResourceComponent>().Updater(); }
  static Json Entry(std::string name, std::string_view bytes) {
    return Json::Object{{"Name", name}, {"Length", bytes.size()}, {"Hash", Sha256Hex(bytes)}};
  }

  // Sleeps a millisecond per frame, since the server answers in real time and not in game time.
  // Returns at the first note, or with an empty string after 10000 frames.
  std::string AwaitNote() {
    for (int frame = 0; frame < 10000 && Diary::Lines.empty(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    return Diary::Take();
  }
  // Length and hash are taken from the very text that is served. A hashError of 0 leaves the hash
  // right; 1 flips its lowest bit, so the list no longer matches.
  std::string UpdateList(Json::Array resources, int hashError = 0) {
    const std::string list = Json(Json::Object{{"InternalResourceVersion", 2}, {"Resources", resources}}).Dump();
    Server.Serve("/v1/VersionList.json", {list});
    Updater().UpdateVersionList(static_cast<int>(list.size()), VersionList::HashCodeOf(list) ^ hashError,
                                {this, [] { Diary::Note("updated"); }}, {this, [] { Diary::Note("refused"); }});
    return AwaitNote();
  }
  std::string Check() {
    Updater().CheckResources({this, [](const ResourceCheck& check) {
                                Diary::Note(
                                    fmt::format("{} to remove, {} to fetch", check.RemovedCount, check.UpdateCount));
                              }});
    return AwaitNote();
  }
  std::string Update() {
    Updater().UpdateResources({this, [](bool result) { Diary::Note(result ? "done" : "failed"); }});
    return AwaitNote();
  }

  TestServer Server;
};

TEST_F(Online, AnUpdateFetchesWhatDiffersAndIsUsedOnlyWhileItMatchesTheList) {
  EXPECT_FALSE(Updater().CheckVersionList(2));
  EXPECT_EQ(UpdateList({Entry("Assets/GameMain/Same.txt", "same"), Entry("Assets/GameMain/News.txt", "new")}),
            "updated");
  EXPECT_TRUE(Updater().CheckVersionList(2));
  EXPECT_EQ(Check(), "0 to remove, 1 to fetch");

  // As long as "new", so the length agrees with the list and only the hash can tell them apart.
  // The old file stays in use after the failure.
  Server.Serve("/v1/Assets/GameMain/News.txt", {"lie"});
  EXPECT_EQ(Update(), "failed");
  EXPECT_EQ(Assets::Get().Read("News.txt"), "old");

  Server.Serve("/v1/Assets/GameMain/News.txt", {"new"});
  EXPECT_EQ(Update(), "done");
  EXPECT_EQ(Assets::Get().Read("News.txt"), "new");
  EXPECT_EQ(Check(), "0 to remove, 0 to fetch");

  // Again three bytes, so the hash has to find it: this copy is removed and News.txt must be
  // fetched again. The copy of Same.txt is only removed, as the one in the asset folder matches
  // the list. That makes 2 to remove and 1 to fetch.
  Folder.Write("data/Resources/Assets/GameMain/News.txt", "odd");
  Folder.Write("data/Resources/Assets/GameMain/Same.txt", "planted");
  EXPECT_EQ(Check(), "2 to remove, 1 to fetch");
  EXPECT_EQ(Assets::Get().Read("News.txt"), "old");
}

TEST_F(Online, AListWithAWrongHashOrAnEscapingNameIsRefused) {
  EXPECT_EQ(UpdateList({}, 1), "refused");
  // These lists have the right length and hash, so the name alone is the ground for refusal:
  // climbing out, an absolute path, an empty part, a backslash.
  for (const char* name : {"Assets/../../Quorvane.dat", "/etc/passwd", "Assets//a", "Assets/..\\a"}) {
    EXPECT_EQ(UpdateList({Entry(name, "x")}), "refused") << name;
  }
  EXPECT_FALSE(Updater().CheckVersionList(2));
}

TEST_F(Online, RequestsAreAnsweredByEventsAndEndWithARestart) {
  Server.Serve("/hello", {.Body = "hi"});
  Server.Serve("/never", {.Hang = true});
  Subscribe<WebRequestSuccessEventArgs>(this, [](const WebRequestSuccessEventArgs& event) { Diary::Note(event.Body); });
  Subscribe<WebRequestFailureEventArgs>(this, [] { Diary::Note("failure"); });
  The<WebRequestComponent>().AddWebRequest(Server.Url("/hello"));
  EXPECT_EQ(AwaitNote(), "hi");
  The<WebRequestComponent>().AddWebRequest(Server.Url("/absent"));
  EXPECT_EQ(AwaitNote(), "failure");

  The<WebRequestComponent>().AddWebRequest(Server.Url("/never"));
  // The request to /never is still open here; one frame after the restart none may be pending.
  Framework::Shutdown(ShutdownType::Restart);
  Step();
  EXPECT_EQ(HttpClient::Get().PendingCount(), 0);
}

}  // namespace
}  // namespace qv
