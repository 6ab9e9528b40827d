// Every text of the game's tables, in every language, laid out by each widget that shows running text, at three shapes
// of screen: no paragraph ends on a word alone, or on an ideograph or two and a mark, where the line above could spare
// some of its own, and no line starts with a closing mark.
#include <filesystem>
#include <fstream>
#include <regex>

#include "drive/hero_control.h"
#include "engine/core/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/hero_events.h"
#include "game/events/ui_events.h"
#include "game/items/item_object_pool_component.h"
#include "game/items/pickups/equipment_items.h"
#include "game/savedata/game_data_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "game/ui/overlays/hero_dead_ui_form.h"
#include "game/ui/overlays/talk_message_ui_form.h"
#include "game/ui/overlays/tip_ui_form.h"
#include "game/ui/popups/message_box_ui_form.h"
#include "menu_fixture.h"

namespace qv {
namespace {

constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》」』】〕〉］｝”’…,.;:?!)]}";
constexpr std::u32string_view kOpeningMarks = U"（《「『【〔〈［｛“‘([{";

bool IsIdeograph(char32_t c) { return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000; }
bool IsLetter(char32_t c) {
  return IsIdeograph(c) || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

// The key of every row of the text tables.
std::vector<std::string> EveryKey() {
  std::vector<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVANE_SOURCE_DIR "/content/text")) {
    if (entry.path().extension() != ".tsv") continue;
    std::ifstream read(entry.path());
    for (std::string row; std::getline(read, row);) {
      if (!row.empty() && !row.starts_with('#')) keys.push_back(row.substr(0, row.find('\t')));
    }
  }
  return keys;
}

// Each text of the current language, its blanks filled with a short number and with a long one, as the cards fill
// theirs.
std::vector<std::string> EveryText() {
  static const std::regex blank(R"(\{\d+(:[^}]*)?\})");
  std::vector<std::string> texts;
  for (const std::string& key : EveryKey()) {
    const std::string text = MyGameEntry::Localization->GetString(key);
    if (!std::regex_search(text, blank)) {
      texts.push_back(text);
      continue;
    }
    for (const char* number : {"7", "1.125"}) texts.push_back(std::regex_replace(text, blank, number));
  }
  return texts;
}

// What is wrong with the breaks of the text as it is drawn.
std::vector<std::string> BadBreaks(Text& text) {
  if (text.Value.empty() || text.Overflows()) return {};  // what is cut is another test's
  const TextLayout& layout = text.Layout();
  const auto& characters = layout.Characters();
  const float width = text.Frame().Width();
  std::vector<std::string> faults;
  const auto shown = [&](const TextLayout::Line& line) {
    std::string out;
    for (std::size_t i = line.Begin; i < line.End; ++i) AppendCodePoint(out, characters[i].CodePoint);
    return std::string(Trim(out));
  };
  const auto endsParagraph = [&](const TextLayout::Line& line) {
    return line.End == characters.size() || characters[line.End - 1].CodePoint == '\n';
  };
  for (std::size_t row = 0; row < layout.Lines().size(); ++row) {
    const TextLayout::Line& line = layout.Lines()[row];
    if (line.Begin < line.End && kClosingMarks.find(characters[line.Begin].CodePoint) != std::u32string_view::npos) {
      faults.push_back(fmt::format("line {} starts with a closing mark: \"{}\"", row + 1, shown(line)));
    }
    if (row == 0 || !endsParagraph(line) || endsParagraph(layout.Lines()[row - 1])) continue;

    int letters = 0, ideographs = 0, spaces = 0;
    float tail = 0;
    for (std::size_t i = line.Begin; i < line.End; ++i) {
      const char32_t c = characters[i].CodePoint;
      letters += IsLetter(c);
      ideographs += IsIdeograph(c);
      if (c == ' ' && i + 1 < line.End && characters[i + 1].CodePoint > ' ') ++spaces;
      if (c > ' ') tail = characters[i].X + characters[i].Width;
    }
    const bool alone = ideographs > 0 ? letters <= 2 : spaces == 0;
    if (!alone) continue;
    // The last word or ideograph of the line above, with the marks that cling to it, if it has more than that.
    const TextLayout::Line& above = layout.Lines()[row - 1];
    std::size_t end = above.End;
    while (end > above.Begin && characters[end - 1].CodePoint <= ' ') --end;
    for (std::size_t at = end; at > above.Begin + 1; --at) {
      const char32_t before = characters[at - 2].CodePoint, after = characters[at - 1].CodePoint;
      const bool breaks = before == ' ' || ((IsIdeograph(before) || IsIdeograph(after)) && after != ' ');
      if (!breaks || kClosingMarks.find(after) != std::u32string_view::npos ||
          kOpeningMarks.find(before) != std::u32string_view::npos) {
        continue;
      }
      float given = 0;
      for (std::size_t i = at - 1; i < above.End; ++i) given += characters[i].Width;
      if (given + tail <= width + 0.05f) {
        faults.push_back(fmt::format("\"{}\" stands alone under \"{}\"", shown(line), shown(above)));
      }
      break;
    }
  }
  return faults;
}

class LineBreaks : public EveryLanguageTest {
 protected:
  static SceneObject& FormObject(UIFormId form) { return UIExtension::GetUIForm(form)->Object(); }

  // Each text in the label, as its form lays it out.
  void Walk(std::string_view widget, Text& label, const std::vector<std::string>& texts, SceneObject& root) {
    SCOPED_TRACE(widget);
    ASSERT_GT(label.Frame().Width(), 0);
    const std::string kept = label.Value;
    for (const std::string& text : texts) {
      label.Value = text;
      RebuildLayout(root);
      for (const std::string& fault : BadBreaks(label)) ADD_FAILURE() << fault << " in " << widget;
    }
    label.Value = kept;
    RebuildLayout(root);
    ++m_widgets;
  }

  void Open(UIFormId form, UserData data = {}) {
    UIExtension::OpenUIForm(form, std::move(data));
    ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }, 200)) << EnumName(form);
    Step(20);
  }
  void Close(UIFormId form) {
    ASSERT_TRUE(UIExtension::HasUIForm(form)) << EnumName(form);
    UIExtension::CloseUIForm(*UIExtension::GetUIForm(form));
    ASSERT_TRUE(StepUntil([form] { return !UIExtension::HasUIForm(form); }, 200)) << EnumName(form);
  }

  int m_widgets = 0;
};

// The tinker's cards as they read at every level of every ladder, bought one after another.
TEST_F(LineBreaks, NoCardOfTheTinkersEndsOnAWordAloneAtAnyLevel) {
  constexpr UIFormId kForm = UIFormId::BattleUpgradeUIForm;
  const struct {
    const char* Tab;
    std::vector<const char*> Rows;
  } pages[] = {
      {"BloodVialTab", {"BloodVialCapacity", "BloodVialResume", "BloodVialDrinkSpeed"}},
      {"AmmunitionTab", {"MittsCapacity", "MittsResume", "PistolCapacity", "PistolResume", "BowCapacity", "BowResume"}},
      {"PartnerTab", {"SnowManDamage", "SnowManCallCDTime"}}};
  InEveryLanguage({{600, 1400}, {1280, 720}, {2400, 1080}}, [&] {
    for (const HeroWeaponsType weapon : {HeroWeaponsType::Mitts, HeroWeaponsType::Pistol, HeroWeaponsType::Bow}) {
      Fire(RequestAddHeroWeaponEventArgs{.Weapon = weapon});
    }
    MyGameEntry::MyPartner->AddPartner(PartnerType::SnowMan);
    for (auto& [currency, purse] : MyGameEntry::MyGameData->MyData.MyCurrency) purse.CurrentCount = INT_MAX / 2;
    Open(kForm);
    int cards = 0;
    for (const auto& [tab, rows] : pages) {
      Game().Tap(tab);
      Step(2);
      for (const char* row : rows) {
        SCOPED_TRACE(row);
        Text& content = FindNamed(FormObject(kForm), fmt::format("{}/Content", row)).Get<Text>();
        const Text& title = FindNamed(FormObject(kForm), fmt::format("{}/Title", row)).Get<Text>();
        // Until the level no longer rises.
        for (std::string last; title.Value != last; ++cards) {
          last = title.Value;
          for (const std::string& fault : BadBreaks(content)) ADD_FAILURE() << fault;
          Game().Tap(fmt::format("{}/Upgrade", row));
          Step(2);
        }
      }
    }
    EXPECT_GT(cards, 40);
    Close(kForm);
  });
}

TEST_F(LineBreaks, NoTextOfAnyTableEndsOnAWordAloneInAnyWidget) {
  // The running texts of the windows, cards, boxes, dialogs and tips, by their form and the label's place in it.
  const struct {
    UIFormId Form;
    const char* Label;
    UserData Data;
  } labels[] = {
      {UIFormId::HeroDeadUIForm, "Content", HeroDeadUIFormData{.DeadContent = "HeroBattleDeadContent"}},
      {UIFormId::BattleUpgradeUIForm, "BloodVialCapacity/Content"},
      {UIFormId::ChandleryUIForm, "Description"},
      {UIFormId::PartnerEmployUIForm, "Content"},
      {UIFormId::OptionUIForm, "Description"},
      {UIFormId::BillboardUIForm, "Question"},
      {UIFormId::NoticeUIForm, "Message"},
      {UIFormId::MailBoxUIForm, "Heading"},
      {UIFormId::MailBoxUIForm, "Text"},
      {UIFormId::RechargeBloodVialUIForm, "Content"},
      {UIFormId::SelectEnemyUIForm, "Hint"},
      {UIFormId::HeroSoulBallInfoUIForm, "Hint", HeroSoulBallInfoUIFormData{.SoulBall = BattleSoulBallType::Guard}},
      {UIFormId::SetInputPanelUIForm, "Hint"},
      {UIFormId::BattleCounterUIForm, "Description"},
  };
  InEveryLanguage({{600, 1400}, {1280, 720}, {2400, 1080}}, [&] {
    m_widgets = 0;
    const std::vector<std::string> texts = EveryText();
    ASSERT_GT(texts.size(), 400u);

    // A talk's bubble is fitted to each line as it comes, with room for the key where it waits for one.
    for (const bool waits : {false, true}) {
      Open(UIFormId::TalkMessageUIForm, TalkMessageUIFormData{.Owner = &ShownHero(),
                                                              .Target = &ShownHero().Object(),
                                                              .MessageContents = texts.front(),
                                                              .DelayTime = 1000,
                                                              .WaitsForKey = waits});
      SceneObject& form = FormObject(UIFormId::TalkMessageUIForm);
      Text& label = FindNamed(form, "Label").Get<Text>();
      for (const std::string& text : texts) {
        Fire(RequestSetMessageInTalkMessageUIFormEventArgs{.Target = &ShownHero(), .Message = text});
        for (const std::string& fault : BadBreaks(label)) {
          ADD_FAILURE() << fault << (waits ? " in a bubble that waits" : " in a bubble");
        }
      }
      ++m_widgets;
      Close(UIFormId::TalkMessageUIForm);
    }

    // A tip is fitted to its text as it opens.
    for (const std::string& text : texts) {
      UIExtension::OpenUIForm(UIFormId::TipUIForm, TipUIFormData{.TipContent = text});
      ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::TipUIForm); }, 200));
      FramixForm& tip = *UIExtension::GetUIForm(UIFormId::TipUIForm);
      for (const std::string& fault : BadBreaks(FindNamed(tip.Object(), "Label").Get<Text>())) {
        ADD_FAILURE() << fault << " in a tip";
      }
      tip.Close(true);
      ASSERT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::TipUIForm); }, 200));
    }
    ++m_widgets;
    Step(60);

    // A pickup's card, which its pickup opens while the hero stands by it.
    const auto walkCard = [&](EquipmentItem& pickup, UIFormId card) {
      ASSERT_TRUE(StepUntil([card] { return UIExtension::HasUIForm(card); }, 200)) << EnumName(card);
      Step(20);
      ASSERT_TRUE(UIExtension::HasUIForm(card)) << EnumName(card) << " closed again";
      SceneObject& root = FormObject(card);
      Walk(EnumName(card), FindNamed(root, "Description").Get<Text>(), texts, root);
      pickup.Unspawn();
      ASSERT_TRUE(StepUntil([card] { return !UIExtension::HasUIForm(card); }, 200)) << EnumName(card);
    };
    WeaponsItem& hammer = *MyGameEntry::MyItemObjectPool->CreateWeaponsItem({ShownHero().Position()});
    hammer.SetData(HeroWeaponsType::Hammer, 0, false);
    walkCard(hammer, UIFormId::HeroWeaponInfoUIForm);
    SkillsItem& hook = *MyGameEntry::MyItemObjectPool->CreateSkillsItem({ShownHero().Position()});
    hook.SetData(HeroSkillType::Pull, 0, false);
    walkCard(hook, UIFormId::HeroSkillInfoUIForm);

    for (const auto& [form, path, data] : labels) {
      Open(form, data);
      SceneObject& root = FormObject(form);
      // A list's rows are alike: one label of each width.
      std::set<float> widths;
      for (Text* label : root.FindAllInChildren<Text>()) {
        if (!label->Object().Path().ends_with(path) || !widths.insert(label->Frame().Width()).second) continue;
        Walk(fmt::format("{} {}", EnumName(form), label->Object().Path()), *label, texts, root);
      }
      Close(form);
    }

    // The box that asks or tells, over whatever is open.
    MessageBoxUIForm::Instance->AddMessageBoxDataAndShow({.Mode = 1, .Title = "LoadFailedTitle", .Message = "Confirm"});
    Step(2);
    SceneObject& box = MessageBoxUIForm::Instance->Object();
    Walk("the message box", FindNamed(box, "Message").Get<Text>(), texts, box);
    Game().Tap("Confirm");
    Step(30);

    EXPECT_GE(m_widgets, 19);
  });
}

}  // namespace
}  // namespace qv
