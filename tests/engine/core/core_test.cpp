/*
 * Checks the small tools the engine is built on: number conversions, curves, random ranges, text
 * parsing, JSON records, pictures, weak handles and callback lists. Most checks sit at an edge,
 * such as a value one past the range, input cut short, or a list changed during its own call. The
 * record tests share Purse, whose Describe serves both loading and saving, so text goes in through
 * FromJson or LoadField and is compared after ToJson.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/core/bitmap.h"
#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace qv {
namespace {

TEST(Numbers, ConversionsRoundToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(TruncateToInt(-1.9), -1);
  // 2147483648 is one more than the largest int; a bare cast of it would be undefined, as would
  // one of NaN.
  EXPECT_EQ(TruncateToInt(2147483648.f), 2147483647);
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
  // When the bounds cross, the lower one wins over the upper.
  EXPECT_EQ(Clamp(1, 5, 2), 5);
  EXPECT_EQ(Normalized({0, 0}), Vec2(0, 0));
  EXPECT_EQ(Rotated({1, 2}, -90), Vec2(2, -1));
}

TEST(Numbers, NoDirectionGivesNoTurnAndOppositesAHalfTurn) {
  EXPECT_EQ(Normalized({1e-7f, 0}), Vec2(0, 0));
  for (const Vec2& none : {Vec2{0, 0}, Vec2{1e-7f, 0}, Vec2{0, -1e-7f}}) {
    EXPECT_EQ(SignedAngle(none, {0, 1}), 0) << none.x << "," << none.y;
    EXPECT_EQ(SignedAngle({0.3f, -0.7f}, none), 0) << none.x << "," << none.y;
  }
  // The cosine of opposite vectors can round to just below -1, where acos gives NaN; an exact 180
  // rules that out.
  EXPECT_EQ(AngleBetween({0.3f, 0.7f}, {-0.3f, -0.7f}), 180);
  EXPECT_EQ(AngleBetween({2, 0}, {-5, 0}), 180);
}

TEST(Numbers, ACurveHoldsItsEndsAndNeverOvershoots) {
  // The flat stretch at 1 lies between a steep rise and a fall, where a smooth curve through the
  // points would tend to swing above 1.
  const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.2f}};
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(2), 0.2f);
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.f) << t;
  // With two points the curve is a straight line: 0.5 is a quarter of the way to 2, so 2 + 0.25 *
  // 2 = 2.5.
  EXPECT_FLOAT_EQ(Curve({{0, 2}, {2, 4}}).Evaluate(0.5f), 2.5f);
}

TEST(Numbers, WholeRandomNumbersExcludeTheEnd) {
  RandomStream stream(7);
  std::set<int> seen;
  // The seed is fixed, so the 200 draws repeat from run to run, and they are plenty to meet all
  // three values.
  for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(TextTools, ParsesWholeValuesAndCountsCodePoints) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* bad : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  // The characters take 1, 3 and 2 bytes in UTF-8, so a count or a cut by bytes would give another
  // answer.
  EXPECT_EQ(CountCodePoints("a剑é"), 3);
  EXPECT_EQ(FirstCodePoints("a剑é", 2), "a剑");
  std::string text;
  for (const char32_t codePoint : U"é剑😀") AppendCodePoint(text, codePoint);
  EXPECT_STREQ(text.c_str(), "é剑😀");
}

// What is not a finite number, however it is written, is no value that anything could have stored: no parser of
// numbers takes it, while each still reads a plain one.
TEST(TextTools, NoParserOfNumbersReadsOneThatIsNotFinite) {
  using Parser = std::function<std::optional<double>(std::string_view)>;
  const auto json = [](std::string_view text) -> std::optional<double> {
    try {
      const Json value = Json::Parse(text);
      // A number too large for a double passes Parse and IsNumber; it is AsDouble that throws, and
      // the catch below turns that into no value.
      return value.IsNumber() ? std::optional(value.AsDouble()) : std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  // Brings optionals of int, 64-bit and float results to one type, so that a single table can hold
  // every parser.
  const auto widened = [](auto read) { return read ? std::optional<double>(*read) : std::nullopt; };
  const std::pair<const char*, Parser> parsers[] = {
      {"ParseInt", [&](std::string_view text) { return widened(ParseInt(text)); }},
      {"ParseInt64", [&](std::string_view text) { return widened(ParseInt64(text)); }},
      {"ParseFloat", [&](std::string_view text) { return widened(ParseFloat(text)); }},
      {"ParseDouble", [](std::string_view text) { return ParseDouble(text); }},
      {"Json::Parse", json},
  };
  for (const auto& [name, parse] : parsers) {
    EXPECT_EQ(parse(" 2 "), 2) << name;
    for (const char* bad : {"nan", "NaN", "-nan", "+nan", "nan(1)", "inf", "-inf", "+INF", "infinity", "1e400"}) {
      const std::optional<double> read = parse(bad);
      EXPECT_FALSE(read) << name << " reads " << bad << " as " << read.value_or(0);
    }
  }
}

QV_ENUM(Metal, Tin, Gold = 5, Iron);

struct Purse {
  OrderedMap<Metal, int> Coins;
  Metal Favourite = Metal::Tin;
  float Weight = 0.1f;

  void Describe(Fields& fields) {
    fields("Coins", Coins);
    fields("Favourite", Favourite);
    fields("Weight", Weight);
  }
};

TEST(Records, KeepTheirOrderAndDefaultsThroughJson) {
  Purse purse;
  // Enums are read by name or by number, so the key "6" is Iron. On the way out, keys become names
  // while the value Gold becomes 5. The null leaves Weight at its default, the unknown "Old" is
  // passed over, and Iron stays ahead of Tin because the map keeps the order of insertion.
  FromJson(Json::Parse(R"({"Coins": {"6": 1, "Tin": 2}, "Favourite": "Gold", "Weight": null, "Old": 1})"), purse);
  EXPECT_EQ(ToJson(purse).Dump(), R"({"Coins":{"Iron":1,"Tin":2},"Favourite":5,"Weight":0.1})");
}

// A number too large for a double parses, in its place and on its line, and only what reads it fails: a record
// read leniently loses that member alone, and the text around it reads as written.
TEST(Records, ANumberBeyondADoubleCostsOnlyItsMember) {
  const std::string digits(400, '9');
  const std::string numbers[] = {"1e999", "-1e999", "1e400", "-1E+400", digits, "-" + digits + ".5e3"};
  for (const std::string& beyond : numbers) {
    SCOPED_TRACE(beyond);
    // The value stands once on each line, so the place of the second one, "list:2", shows that
    // lines are still counted after it.
    const Json list = Json::Parse(fmt::format("[{0}, 2.5,\n {0}, 7, -0e0]", beyond), "list");
    ASSERT_EQ(list.Items().size(), 5u);
    EXPECT_EQ(list[1].AsDouble(), 2.5);
    EXPECT_EQ(list[3].AsInt(), 7);
    EXPECT_EQ(list[4].AsDouble(), 0);
    for (const std::size_t i : {0, 2}) {
      EXPECT_TRUE(list[i].IsNumber());
      EXPECT_THROW(list[i].AsFloat(), DataError);
      EXPECT_THROW(list[i].AsInt(), DataError);
    }
    EXPECT_EQ(list[2].Place(), "list:2");
    EXPECT_EQ(list.Dump(), "[null,2.5,null,7,-0.0]");

    Purse purse;
    std::vector<std::string> faults;
    const auto fault = [&faults](const std::string& path, const DataError&) { faults.push_back(path); };
    // Gold loads although Tin beside it fails, and Weight keeps its default. The handler gets the
    // path of each lost member, with the map's key as a part of it.
    LoadField(Json::Parse(fmt::format(R"({{"Coins": {{"Tin": {0}, "Gold": 3}}, "Weight": {0}}})", beyond)), purse,
              {.Strict = false, .Fault = fault});
    EXPECT_EQ(ToJson(purse).Dump(), R"({"Coins":{"Gold":3},"Favourite":0,"Weight":0.1})");
    EXPECT_EQ(faults, (std::vector<std::string>{"Coins.Tin", "Weight"}));
  }
  // Leniency is about size, not form: 1e99x is no number at all, and the whole text is refused.
  EXPECT_THROW(Json::Parse("[1e999, 1e99x]"), DataError);
}

// A parser that calls itself for each level would run out of stack here unless it limits the
// depth.
TEST(Records, EndlessNestingIsRefused) { EXPECT_THROW(Json::Parse(std::string(100000, '[')), DataError); }

TEST(Pictures, SurviveEncodingAndGarbageIsRefused) {
  Bitmap picture(3, 2, {1, 2, 3, 4});
  picture.At(2, 1) = {200, 100, 0, 255};
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Bitmap::Decode(png, "a.png"), picture);
  // 40 bytes hold the PNG signature and the whole header (33 bytes), so the size is known but the
  // pixels are missing.
  EXPECT_THROW(Bitmap::Decode(png.substr(0, 40), "a.png"), DataError);

  EXPECT_EQ(Bitmap::SidesOf(png), (std::array{3, 2}));
  // The height ends with byte 24 of a PNG, so 23 bytes lack its last one.
  EXPECT_EQ(Bitmap::SidesOf(png.substr(0, 23)), std::nullopt) << "a header cut short";
  // After the start, a comment segment and then the frame header, which gives the height first.
  const std::string jpeg("\xff\xd8\xff\xfe\x00\x04hi\xff\xc0\x00\x11\x08\x01\x2c\x02\x58\x03", 18);
  EXPECT_EQ(Bitmap::SidesOf(jpeg), (std::array{600, 300}));
  EXPECT_EQ(Bitmap::SidesOf(jpeg.substr(0, 12)), std::nullopt);
  EXPECT_EQ(Bitmap::SidesOf("GIF89a"), std::nullopt);
}

struct INamed {
  virtual ~INamed() = default;
};

struct Listener : INamed, Tracked {
  int Heard = 0;
  void Hear(int amount) { Heard += amount; }
};

TEST(Handles, WorkThroughInterfacesAndTellUsesApart) {
  auto listener = std::make_unique<Listener>();
  const Ref<Listener> direct = listener.get();
  // INamed does not derive from Tracked, so this handle has to find the object's tracking through
  // the interface.
  const Ref<INamed> named = static_cast<INamed*>(listener.get());
  EXPECT_TRUE(direct == named && named == listener.get());
  // The object lives on, so the handle still points to it, but it was taken during an earlier use.
  listener->BeginNewUse();
  EXPECT_TRUE(named && !named.IsSameUse());

  listener.reset();
  Listener successor;
  EXPECT_TRUE(named == nullptr && named != &successor);
  EXPECT_THROW(direct->Hear(1), std::logic_error);
}

TEST(Callbacks, AListMayChangeWhileItRuns) {
  struct : Tracked {
    CallbackList<int> List;
    Listener Removed, Added, Dead, Kept;
  } scene;
  // While it runs, this callback removes itself and a later one, adds twenty and marks another's
  // owner dead. It was added first, so all of that happens before the others get their turn.
  scene.List.Add(&scene, [&scene] {
    scene.List.RemoveAll(&scene);
    scene.List.Remove(&scene.Removed, &Listener::Hear);
    for (int i = 0; i < 20; ++i) scene.List.Add(&scene.Added, &Listener::Hear);
    scene.Dead.MarkDead();
  });
  for (Listener* listener : {&scene.Removed, &scene.Dead, &scene.Kept}) scene.List.Add(listener, &Listener::Hear);

  scene.List(3);
  EXPECT_EQ(scene.Removed.Heard + scene.Added.Heard + scene.Dead.Heard, 0);
  EXPECT_EQ(scene.Kept.Heard, 3);
  // What was added during the first call takes part from the second: twenty entries hearing 1
  // each.
  scene.List(1);
  EXPECT_EQ(scene.Added.Heard, 20);
}

}  // namespace
}  // namespace qv
