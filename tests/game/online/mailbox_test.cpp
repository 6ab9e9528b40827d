/*
 * Serves mail lists and pictures from a test server and plays whole runs of the game against them,
 * checking what the mailbox shows, pays, stores and fetches again. A test describes its letters
 * briefly, MailList turns them into the service's JSON, and EnterWithMail serves that before
 * entering, since the list is fetched on the way in. The save file and the cached pictures stay in
 * the data folder between runs, so marks, payments and refusals carry over. Later changes are made
 * by serving a new answer at the same path and starting the download again.
 */
#include <fmt/ranges.h>

#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "game/events/progress_events.h"
#include "game/online/mail/mail_box.h"
#include "game/online/mail/mail_box_component.h"
#include "game/online/mail/mail_box_events.h"
#include "game/online/service_fixture.h"
#include "game/savedata/game_data_component.h"
#include "game/savedata/save_file.h"
#include "support/file_faults.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// What a test needs to say about one letter. A reward of 0 means none of that kind, and an empty
// Image means no picture.
struct Letter {
  int Id;
  int Gold = 0;
  int Diamond = 0;
  std::string Image;
  bool English = true;
};

// Every letter in Simplified Chinese, and those marked so in English too.
std::string MailList(const std::vector<Letter>& letters) {
  Json::Array mails;
  for (const Letter& letter : letters) {
    Json::Object variants;
    for (const std::string language : {"English", "ChineseSimplified"}) {
      // Leaves the letter with its Chinese variant alone, which a game running in English cannot
      // list.
      if (language == "English" && !letter.English) continue;
      variants.emplace_back(language, Json::Object{{"ID", letter.Id},
                                                   {"Title", fmt::format("Letter {} {}", letter.Id, language)},
                                                   {"Content", "Line one\nLine two"},
                                                   {"ImageURL", letter.Image},
                                                   {"Gold", letter.Gold},
                                                   {"Diamond", letter.Diamond},
                                                   {"Author", "The elder"},
                                                   {"DateTime", "Spring"}});
    }
    // One entry holds every language of a letter, so a letter in two languages is still one mail
    // with one id.
    mails.push_back(Json::Object{{"MailBoxData", variants}});
  }
  return Json(Json::Object{{"MailBoxItemSet", mails}}).Dump();
}

class Mailbox : public ServiceTest {
 protected:
  static MailBoxComponent& Mail() { return *MyGameEntry::MyMailBox; }
  static int Gold() { return MyGameEntry::MyGameData->GoldValue(); }
  static int Diamonds() { return MyGameEntry::MyGameData->DiamondValue(); }
  static std::string Shown(std::string_view widget) { return TextOf(UIFormId::MailBoxUIForm, widget); }
  // Looks inside the open form, so the mailbox must be open. A name may be a path such as
  // "Reward/Gold", which tells apart widgets that share a last part.
  static SceneObject& Widget(std::string_view name) {
    return FindNamed(UIExtension::GetUIForm(UIFormId::MailBoxUIForm)->Object(), name);
  }
  // Reads the marker on the mailbox object in the world, not in the form, so it works with the
  // form closed. The object must be there already: at(0) throws when none is found.
  static bool Unread() {
    return FindNamed(World::Get().Root().FindAllInChildren<MailBox>().at(0)->Object(), "Has").IsActiveSelf();
  }

  void EnterWithMail(const std::vector<Letter>& letters) {
    // Serving again at this path replaces the earlier answer, so a test can call this once for
    // each run.
    Server.Serve(kMailBoxPath, {.Body = MailList(letters)});
    Game().Enter();
    ASSERT_TRUE(StepUntil([] { return Mail().MailBoxInfo.has_value(); }));
  }
  void OpenMailbox() {
    Use<MailBox>();
    ASSERT_TRUE(Game().HasForm("MailBoxUIForm"));
  }
};

// The letters are served with id 7 first, so the heading "Letter 3" proves that the box sorts by
// id. Letter 3 has gold and a picture, letter 7 diamonds and no picture, and between them they
// show the reward and frame widgets both on and off.
TEST_F(Mailbox, ALetterWithAPictureIsReadAndPaysOnceAcrossRuns) {
  Server.Serve("/pictures/3.png", {.Body = Png(64, 32)});
  EnterWithMail({{.Id = 7, .Diamond = 4}, {.Id = 3, .Gold = 250, .Image = "pictures/3.png"}});
  // The picture is fetched after the list, so having the list does not yet mean having the
  // picture.
  ASSERT_TRUE(StepUntil([] { return Mail().GetMailImage(3, Language::English) != nullptr; }));
  EXPECT_TRUE(std::filesystem::exists(DataFolder.Path() / "MailBox_3_English.png"));
  EXPECT_TRUE(Unread());

  OpenMailbox();
  EXPECT_EQ(Shown("Heading"), "Letter 3 English") << "the smallest id comes first";
  EXPECT_EQ(Shown("Letter/Text"), "Line one\nLine two");
  EXPECT_TRUE(Widget("Frame").IsActiveInHierarchy());
  EXPECT_TRUE(Widget("Reward/Gold").IsActiveSelf());
  EXPECT_FALSE(Widget("Reward/Diamond").IsActiveSelf());
  EXPECT_TRUE(Unread()) << "letter 7 waits";
  EXPECT_FALSE(Widget("Mail3/New").IsActiveSelf()) << "read as soon as it is shown";
  EXPECT_TRUE(Widget("Mail7/New").IsActiveSelf());

  const int gold = Gold();
  Game().Tap("Confirm");
  EXPECT_EQ(Gold(), gold + 250);
  EXPECT_EQ(Shown("Confirm/Label"), "Received");
  EXPECT_FALSE(Widget("Confirm").Get<Button>().Interactable);
  // The second tap meets a button that is no longer interactable, and the gold must stay at 250
  // above the start.
  Game().Tap("Confirm");
  EXPECT_EQ(Gold(), gold + 250);

  Game().Tap("Mail7");
  EXPECT_EQ(Shown("Heading"), "Letter 7 English");
  EXPECT_FALSE(Widget("Frame").IsActiveSelf()) << "no picture";
  EXPECT_FALSE(Unread());
  Game().Tap("Close");
  EXPECT_FALSE(Game().HasForm("MailBoxUIForm"));

  // Counted before quitting, so that a fetch made by the next run would show as a difference.
  const long pictureRequests = RequestsFor("/pictures/3.png");
  QuitGame();
  Game().Enter();
  ASSERT_TRUE(StepUntil([] { return Mail().GetMailImage(3, Language::English) != nullptr; }));
  EXPECT_EQ(RequestsFor("/pictures/3.png"), pictureRequests) << "the cached file serves";
  EXPECT_TRUE(Mail().IsConfirmed(3));
  EXPECT_EQ(Gold(), gold + 250);
  OpenMailbox();
  EXPECT_FALSE(Widget("Confirm").Get<Button>().Interactable);
}

// Killed right after the confirmation, the game keeps what the save file held at that moment.
TEST_F(Mailbox, AConfirmedLetterStaysPaidWhenTheGameIsKilled) {
  EnterWithMail({{.Id = 1, .Gold = 100, .Diamond = 2}});
  OpenMailbox();
  const int gold = Gold();
  const int diamonds = Diamonds();
  Game().Tap("Confirm");
  // Ends the run without the orderly quit, so nothing that is saved only on quitting can help the
  // checks below.
  KillGame();

  Game().Enter();
  ASSERT_TRUE(StepUntil([] { return Mail().MailBoxInfo.has_value(); }));
  EXPECT_TRUE(Mail().IsConfirmed(1));
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(Diamonds(), diamonds + 2);
  // Fires the event itself, past the disabled button: the payment has to be refused by whoever
  // handles the event, not just by the form.
  Fire(RequestMailContentConfirmEventArgs{.MailID = 1, .Gold = 100, .Diamond = 2});
  EXPECT_EQ(Gold(), gold + 100);
}

// A status edited past the last is a letter paid, and one below the first a letter unread.
TEST_F(Mailbox, AStoredStatusIsHeldToThoseThereAre) {
  // Written before the first run starts, so the game loads these statuses as its own save.
  DataFolder.Write(
      "Quorvane.dat",
      EncodeSaveFile({{"MyMailBoxData", R"({"MailDataSet": [{"ID": 1, "Status": 7}, {"ID": 2, "Status": -3}]})"}}));
  EnterWithMail({{.Id = 1, .Gold = 100}, {.Id = 2, .Gold = 50}});
  EXPECT_TRUE(Mail().IsConfirmed(1));
  EXPECT_FALSE(Mail().IsReaded(2));
  const int gold = Gold();
  Fire(RequestMailContentConfirmEventArgs{.MailID = 1, .Gold = 100});
  Fire(RequestMailContentConfirmEventArgs{.MailID = 2, .Gold = 50});
  // Both confirmations are fired, but only letter 2 pays. Status 7 counts as paid, so its 100
  // stays out, while -3 counts as unread and its 50 is added.
  EXPECT_EQ(Gold(), gold + 50);
}

// Opening the box marks the letter it shows as read. Here there is none to show, so the world's
// marker has to stay on after the visit.
TEST_F(Mailbox, ALetterOnlyInAnotherLanguageIsNotListedButCountsAsUnread) {
  EnterWithMail({{.Id = 5, .Gold = 10, .English = false}});
  EXPECT_TRUE(Unread());
  OpenMailbox();
  EXPECT_TRUE(Widget("Empty").IsActiveSelf());
  EXPECT_FALSE(Widget("Letter").IsActiveSelf());
  EXPECT_FALSE(Game().CanTap("Confirm"));
  EXPECT_TRUE(Unread());
}

// A letter that leaves the list is forgotten; back again, it is unread and pays again.
TEST_F(Mailbox, ALetterThatComesBackIsNewAgain) {
  EnterWithMail({{.Id = 2, .Gold = 30}});
  OpenMailbox();
  Game().Tap("Confirm");
  Game().Tap("Close");

  Server.Serve(kMailBoxPath, {.Body = MailList({})});
  Mail().StartOrStopDownLoadMailBox(true);
  // The empty list must have been taken in before the letter is served again; otherwise the game
  // might never see it gone and would keep its old mark.
  ASSERT_TRUE(StepUntil([] { return !Mail().HasMailID(2); }));
  Server.Serve(kMailBoxPath, {.Body = MailList({{.Id = 2, .Gold = 30}})});
  Mail().StartOrStopDownLoadMailBox(true);
  ASSERT_TRUE(StepUntil([] { return Mail().HasMailID(2); }));
  EXPECT_FALSE(Mail().IsReaded(2));
  EXPECT_TRUE(Unread());
}

// One mail the list cannot give (its id beyond any number) costs only itself, and a stored mark whose id was lost
// marks no mail: the first mail's id is 0, which is what a lost id read as.
TEST_F(Mailbox, AMailThatCannotBeReadIsLeftOutAndTheOthersKeepTheirMarks) {
  std::string list = MailList({{.Id = 0, .Gold = 5}, {.Id = 424242, .Gold = 6}, {.Id = 3, .Gold = 7}});
  // The id stands in the titles as well as in the ID fields, in both languages, so the replacement
  // repeats until none is found. 1e999 is well-formed JSON but too large for a double.
  for (std::size_t at; (at = list.find("424242")) != std::string::npos;) list.replace(at, 6, "1e999");
  Server.Serve(kMailBoxPath, {.Body = list});
  // Letter 3 is stored as read. The second mark has an id that cannot be read, and its status 2
  // must not land on letter 0.
  DataFolder.Write("Quorvane.dat", EncodeSaveFile({{"MyMailBoxData", R"({"MailDataSet": [{"ID": 3, "Status": 1},
                                                         {"ID": 1e999, "Status": 2}]})"}}));
  std::vector<std::string> leftOut;
  // Listens across both runs, so the final count of two stands for one line in each.
  const LogListener log([&](LogLevel, std::string_view line) {
    if (line.find("left out") != std::string_view::npos) leftOut.emplace_back(line);
  });
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "the first run" : "after a relaunch");
    Game().Enter();
    ASSERT_TRUE(StepUntil([] { return Mail().MailBoxInfo.has_value(); }));
    EXPECT_EQ(Mail().MailBoxInfo->MailBoxItemSet.size(), 2u);
    EXPECT_TRUE(Mail().IsReaded(3));
    // In the first run letter 0 has no mark of its own. Opening the box shows it, as the smallest
    // id, and so marks it read; the second run must find that mark. It is never confirmed, which
    // is why its gold can still be taken both times.
    EXPECT_EQ(Mail().IsReaded(0), run == 1);
    EXPECT_FALSE(Mail().IsConfirmed(0));
    EXPECT_EQ(Unread(), run == 0);
    OpenMailbox();
    EXPECT_EQ(Shown("Heading"), "Letter 0 English");
    EXPECT_FALSE(Widget("Mail3/New").IsActiveSelf());
    EXPECT_TRUE(Widget("Confirm").Get<Button>().Interactable) << "its gold is still to be taken";
    Game().Tap("Close");
    QuitGame();
  }
  EXPECT_EQ(leftOut.size(), 2u) << "once a run: " << fmt::format("{}", leftOut);
}

// A list far longer than the view: each row lies under the one before, one row is chosen at a time, each mark follows
// its own letter, and a list that changes while the box is open is listed anew.
TEST_F(Mailbox, ALongListShowsChoosesAndMarksEachLetterAsItsOwn) {
  std::vector<Letter> letters;
  // Built from 60 down to 1, so the order of the rows has to come from the box. Letter 59
  // therefore sits at index 1, where it is erased later.
  for (int id = 60; id >= 1; --id) letters.push_back({.Id = id, .Gold = id});
  EnterWithMail(letters);
  OpenMailbox();
  // Looks the rows up anew at each call, because the list is rebuilt while the box is open.
  // Inactive children are passed over, so they do not count as letters.
  const auto rows = [] {
    std::vector<SceneObject*> active;
    SceneObject& content = Widget("List/View/Content");
    for (int i = 0; i < content.ChildCount(); ++i) {
      if (content.Child(i).IsActiveSelf()) active.push_back(&content.Child(i));
    }
    return active;
  };
  // Gives the names of all marked rows instead of the first, so that two rows marked at once would
  // fail the comparison.
  const auto chosen = [&] {
    std::vector<std::string> names;
    for (SceneObject* row : rows()) {
      if (FindNamed(*row, "Mark").IsActiveSelf()) names.push_back(row->Name);
    }
    return names;
  };
  ASSERT_EQ(rows().size(), 60u);
  EXPECT_EQ(Shown("Heading"), "Letter 1 English");
  EXPECT_EQ(chosen(), std::vector<std::string>{"Mail1"});
  // Starts at the largest float, so the first row passes whatever its height.
  float above = std::numeric_limits<float>::max();
  for (SceneObject* row : rows()) {
    const Rect bounds = row->Get<RectTransform>().WorldBounds();
    EXPECT_LT(bounds.Max.y, above) << row->Name;
    // The next row's top must lie below this row's bottom, with half a unit allowed for rounding:
    // a bottom at 100 lets the next top reach just under 100.5.
    above = bounds.Min.y + 0.5f;
  }

  Game().Tap("Mail59");
  EXPECT_EQ(Shown("Heading"), "Letter 59 English");
  EXPECT_EQ(chosen(), std::vector<std::string>{"Mail59"});
  Game().Tap("Confirm");
  EXPECT_EQ(Shown("Confirm/Label"), "Received");
  // Letter 1 was read when the box opened and 59 when it was tapped. Their neighbours are checked
  // too, since a mark that slipped by one row would show there.
  for (const int id : {1, 59}) EXPECT_FALSE(Widget(fmt::format("Mail{}/New", id)).IsActiveSelf()) << id;
  for (const int id : {2, 58, 60}) EXPECT_TRUE(Widget(fmt::format("Mail{}/New", id)).IsActiveSelf()) << id;

  letters.erase(letters.begin() + 1);  // letter 59
  // One letter out and one in keeps the count at 60, so the change has to be seen from the ids and
  // not from the number of rows.
  letters.push_back({.Id = 61});
  Server.Serve(kMailBoxPath, {.Body = MailList(letters)});
  Mail().StartOrStopDownLoadMailBox(true);
  ASSERT_TRUE(StepUntil([] { return Mail().HasMailID(61); }));
  ASSERT_EQ(rows().size(), 60u);
  EXPECT_EQ(rows().back()->Name, "Mail61");
  EXPECT_TRUE(Widget("Mail61/New").IsActiveSelf());
  EXPECT_FALSE(Widget("Mail1/New").IsActiveSelf());
  EXPECT_THAT(chosen(), IsEmpty()) << "the letter chosen has left the list";
  Game().Tap("Mail60");
  EXPECT_EQ(chosen(), std::vector<std::string>{"Mail60"});
  EXPECT_FALSE(Widget("Mail60/New").IsActiveSelf());
}

// A new address replaces the picture only once its file is in place; until then the old one stays current.
TEST_F(Mailbox, ANewPictureReplacesTheCachedFileOnlyOnceItArrives) {
  Server.Serve("/old.png", {.Body = Png(120, 60)});
  EnterWithMail({{.Id = 4, .Image = "old.png"}});
  const std::filesystem::path file = DataFolder.Path() / "MailBox_4_English.png";
  ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(file); }));

  Server.Serve("/new.png", {.Status = 503});
  Server.Serve(kMailBoxPath, {.Body = MailList({{.Id = 4, .Image = "new.png"}})});
  Mail().StartOrStopDownLoadMailBox(true);
  ASSERT_TRUE(StepUntil([&] { return RequestsFor("/new.png") == 1; }));
  // The request has been counted but perhaps not answered. The 503 must have been dealt with
  // before the address is checked, or the check would pass too early.
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(Mail().GetMail(4)->ImageURL, "old.png");

  // Much smaller than the 120 by 60 picture it replaces, so comparing the whole file also catches
  // old bytes left at its end.
  const std::string smaller = Png(8, 4);
  Server.Serve("/new.png", {.Body = smaller});
  // Asks for the missing picture again without a new list; the address changes once the file has
  // arrived.
  Mail().CheckMailImage();
  ASSERT_TRUE(StepUntil([&] { return Mail().GetMail(4)->ImageURL == "new.png"; }));
  EXPECT_EQ(ReadFile(file), smaller);
}

// However the cached file fails, the letter's picture is shown or one line says why, and the first run after the fault
// has cleared keeps the picture for the runs that follow.
TEST_F(Mailbox, APictureThatCannotBeCachedIsToldOfOnceAndKeptOnceItCanBe) {
  Server.Serve("/pictures/3.png", {.Body = Png(64, 32)});
  const std::filesystem::path file = DataFolder.Path() / "MailBox_3_English.png";
  for (const Fault fault : kFaults) {
    SCOPED_TRACE(NameOf(fault));
    std::filesystem::remove_all(file);
    {
      const auto faults = Put(fault, file);
      // Collects the log lines that concern this file, and like the fault it ends with the block,
      // so its lines are copied out before the checks.
      const Told told(file.filename());
      EnterWithMail({{.Id = 3, .Image = "pictures/3.png"}});
      ASSERT_TRUE(StepUntilAnswered());
      const std::vector<std::string> lines = told.Lines();
      // With the picture shown, a single line about the cache is allowed but not required. Without
      // it there must be exactly one, so a silent failure is caught as well as a repeated one.
      EXPECT_TRUE(Mail().GetMailImage(3, Language::English) ? lines.size() <= 1 : lines.size() == 1)
          << fmt::format("{}", fmt::join(lines, "\n"));
      Game().TakeErrors();
      QuitGame();
    }
    if (StandsOnDisk(fault)) std::filesystem::remove_all(file);
    EnterWithMail({{.Id = 3, .Image = "pictures/3.png"}});
    ASSERT_TRUE(StepUntil([] { return Mail().GetMailImage(3, Language::English) != nullptr; }));
    QuitGame();
    // Taken after the healthy run has quit, so any rise comes from the run that should use the
    // cached file.
    const long requests = RequestsFor("/pictures/3.png");
    EnterWithMail({{.Id = 3, .Image = "pictures/3.png"}});
    ASSERT_TRUE(StepUntil([] { return Mail().GetMailImage(3, Language::English) != nullptr; }));
    EXPECT_EQ(RequestsFor("/pictures/3.png"), requests) << "the cached file serves";
    QuitGame();
  }
}

// One broken answer and the error it should log. List is used only when ImageURL is empty;
// otherwise a sound list with letter 9 pointing at ImageURL is served. An empty Logged means that
// the address is to be passed over without an expected error.
struct BadInput {
  const char* Case;
  std::string List;
  std::string Picture;  // served at the letter's address
  std::string ImageURL;
  const char* Logged;
};

// Each case's picture has an address of its own: a refused one is remembered and not fetched again.
TEST_F(Mailbox, BrokenOrHostileRemoteFilesAreLoggedAndIgnored) {
  // The huge list is 3 << 20, or 3145728, spaces. The giant picture is only 8 high, so its width
  // of 4096 alone has to get it refused.
  const std::vector<BadInput> cases = {
      {"a list that is no JSON", "<html>oops</html>", "", "", "处理下载邮件异常"},
      {"a list of the wrong shape", R"({"MailBoxItemSet": 12})", "", "", "处理下载邮件异常"},
      {"a huge list", std::string(3 << 20, ' '), "", "", "处理下载邮件错误"},
      {"a picture that is text", "", "GIF89a not really", "text.png", "处理下载网络邮件图片异常"},
      {"a giant picture", "", Png(4096, 8), "giant.png", "处理下载网络邮件图片异常"},
      {"a file address", "", "", "file:///etc/passwd", ""},
      {"plain HTTP elsewhere", "", "", "http://example.org/p.png", ""},
  };
  for (const BadInput& bad : cases) {
    SCOPED_TRACE(bad.Case);
    const std::string list = bad.ImageURL.empty() ? bad.List : MailList({{.Id = 9, .Gold = 5, .Image = bad.ImageURL}});
    Server.Serve(kMailBoxPath, {.Body = list});
    // Cases without a picture serve nothing. The last two addresses lead away from the test
    // server, so there is nothing to put on it for them.
    if (!bad.Picture.empty()) Server.Serve("/" + bad.ImageURL, {.Body = bad.Picture});
    Game().Enter();
    // Tests the first character, which is the terminating zero when no error is expected. There is
    // then no error to wait for, so the arrival of the list is awaited instead.
    if (*bad.Logged) {
      ASSERT_TRUE(StepUntil([&] { return Game().ErrorCount() > 0; }));
      Step(20);
      EXPECT_THAT(Game().TakeErrors(), testing::Contains(HasSubstr(bad.Logged)));
    } else {
      ASSERT_TRUE(StepUntil([] { return Mail().MailBoxInfo.has_value(); }));
      // Gives a fetch that should not happen the time to leave a picture or a file behind.
      Step(20);
    }
    EXPECT_EQ(Mail().GetMailImage(9, Language::English), nullptr);
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path() / "MailBox_9_English.png"));
    // Whatever was served, the box must still open and close.
    OpenMailbox();
    Game().Tap("Close");
    Game().TakeErrors();
    QuitGame();
  }
}

// A PNG or JPEG whose header claims sides that would take a gigabyte to unpack: the bytes behind it are never looked
// at.
std::string WithSides(std::string picture, int width, int height) {
  // Writes the number with its highest byte first, filling from the last byte backwards. With
  // length 4, 14000 (0x36B0) becomes 00 00 36 B0; with length 2 it becomes 36 B0.
  const auto put = [&picture](std::size_t at, int length, int number) {
    for (int i = length - 1; i >= 0; --i, number >>= 8) picture[at + i] = static_cast<char>(number & 0xff);
  };
  // A PNG keeps its width at byte 16 and its height at byte 20. A JPEG frame header names the
  // height first, and bytes 7 and 9 are right only when that header directly follows the two-byte
  // start marker.
  if (picture.starts_with("\x89PNG")) {
    put(16, 4, width);
    put(20, 4, height);
  } else {
    put(7, 2, height);
    put(9, 2, width);
  }
  return picture;
}

// The JPEG's length of 12 is given outright because its header contains zero bytes, at which a
// plain literal would end. The 600 bytes after it are filler, not picture data, so the expected
// message with the sides can only come from reading the header.
TEST_F(Mailbox, APictureTooLargeIsRefusedByItsHeaderOnceForEveryRun) {
  // A frame header straight after the start of the picture, as a JPEG without its tables would begin.
  const std::string jpeg =
      std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03", 12) + std::string(600, '\x7f');
  const struct {
    const char* Case;
    std::string Picture;
  } cases[] = {{"png", WithSides(Png(16, 16), 14000, 14000)}, {"jpg", WithSides(jpeg, 14000, 14000)}};
  for (const auto& giant : cases) {
    SCOPED_TRACE(giant.Case);
    // Each format gets its own address, since the refusal of the first is remembered in the data
    // folder they share.
    const std::string address = fmt::format("giant.{}", giant.Case);
    Server.Serve("/" + address, {.Body = giant.Picture});
    EnterWithMail({{.Id = 5, .Image = address}});
    ASSERT_TRUE(StepUntil([&] { return Game().ErrorCount() > 0; }));
    EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(HasSubstr("14000x14000, larger than a picture may be")));
    // The first run fetched and refused the picture. Two further runs must neither ask for it nor
    // log it again, so the count stays at 1; the second of them shows that the memory outlasts
    // more than one relaunch.
    for (int run = 0; run < 2; ++run) {
      QuitGame();
      EnterWithMail({{.Id = 5, .Image = address}});
      ASSERT_TRUE(StepUntilAnswered());
      Step(20);
      EXPECT_EQ(RequestsFor("/" + address), 1) << "refused once, for good";
      EXPECT_EQ(Game().ErrorCount(), 0);
    }
    EXPECT_EQ(Mail().GetMailImage(5, Language::English), nullptr);
    QuitGame();
  }
}

// No network at all: each list is asked for four times, and the mailbox stays empty.
TEST_F(Mailbox, WithoutAServiceEachListIsTriedFourTimes) {
  Server.Serve(kMailBoxPath, {.Status = 500});
  Server.Serve(kGiftPath, {.Status = 500});
  Game().ReachMenu();
  // The mail count must be exactly 4 at the moment the gift list reaches 4 or more. A fifth mail
  // request made before then would keep this from ever holding.
  ASSERT_TRUE(StepUntil([this] { return RequestsFor(kMailBoxPath) == 4 && RequestsFor(kGiftPath) >= 4; }));
  // Each failure is logged when its reply arrives, and a fifth request would follow the fourth's: a second of play
  // after the last reply, and the answer to anything asked in it.
  ASSERT_TRUE(StepUntilAnswered());
  Step(50);
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(RequestsFor(kMailBoxPath), 4);
  // A mailbox that never got a list must not claim unread mail.
  EXPECT_FALSE(Mail().HasNotReadMail());
  Game().TakeErrors();
}

}  // namespace
}  // namespace qv
