/*
 * Exercises the border between C++ and Lua: what a script may reach, how errors cross, how
 * instances are made and who may outlive whom. Each test builds its own domain, loads source text
 * under a chunk name and calls the functions it finds there by path. Values and host objects pass
 * through both ways, and failures reach C++ as ScriptError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/script/script_domain.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lamp : Tracked {
  int Brightness = 0;
};

TEST(Script, ReachesNeitherFilesNorTheSystemNorMoreCode) {
  ScriptDomain domain;
  for (const char* path : {"io", "os", "debug", "package", "require", "load", "loadfile", "dofile", "string.dump"}) {
    EXPECT_TRUE(domain.Find(path).IsNil()) << path;
  }
  // Precompiled Lua chunks begin with these bytes, and they must be refused by kind, before
  // anything in them runs.
  EXPECT_THAT([&] { domain.Load("\x1bLuaT", "compiled"); }, ThrowsMessage<ScriptError>(HasSubstr("binary chunk")));
  // Uses three of the libraries that remain. The character is three bytes long in UTF-8, so the
  // result 3 counts characters, where bytes would give 9.
  domain.Load("Length = utf8.len(('村'):rep(math.max(2, 3)))", "libraries");
  EXPECT_EQ(domain.Find("Length").AsInt(), 3);
}

TEST(Script, ErrorsCrossInBothDirectionsAndLeaveTheDomainUsable) {
  ScriptDomain domain;
  domain.Offer("Host.Double", [](ScriptArguments arguments) { return arguments[0].AsInt() * 2; });
  // The layout of this text matters, as Endless must stay on its third line for the message. Its
  // "1 +" prevents a tail call, so the recursion fills the stack instead of looping forever.
  // Caught returns the message, the second result of pcall.
  domain.Load(R"(function Twice(n) return Host.Double(n) end
                 function Caught() return select(2, pcall(Twice, "x")) end
                 function Endless() return 1 + Endless() end
                 function Odd() error({}) end)",
              "Sums.lua");

  EXPECT_THAT([&] { domain.Find("Twice").Call({1.5}); }, ThrowsMessage<ScriptError>(HasSubstr("whole number")));
  EXPECT_THAT(domain.Find("Caught").Call().AsString(), HasSubstr("whole number"));
  EXPECT_THAT([&] { domain.Find("Endless").Call(); }, ThrowsMessage<ScriptError>(HasSubstr("Sums.lua:3")));
  // The thrown value is a table, not a string, and must still arrive as a ScriptError.
  EXPECT_THROW(domain.Find("Odd").Call(), ScriptError);
  EXPECT_THROW(domain.Load("function (", "broken"), ScriptError);
  // The same domain still works after all these failures, the stack overflow among them.
  EXPECT_EQ(domain.Find("Twice").Call({21}).AsInt(), 42);
}

TEST(Script, InstancesShareTheirTypesMethodsButNotTheirState) {
  ScriptDomain domain;
  domain.Load(R"(Game = {Counter = {}}
                 function Game.Counter:Constructor() self.count = 10 end
                 function Game.Counter:Add(n) self.count = self.count + n end)",
              "Counter.lua");
  const ScriptValue first = domain.Instantiate("Game.Counter");
  const ScriptValue second = domain.Instantiate("Game.Counter");
  // Called from here, a method needs its self passed by hand: 10 + 5 = 15 in the first instance.
  first.Get("Add").Call({first, 5});
  // A full collection while the instances are held from C++ alone, which must be enough to keep
  // them.
  domain.Load("collectgarbage()", "collect");

  EXPECT_EQ(first.Get("count").AsInt(), 15);
  EXPECT_EQ(second.Get("count").AsInt(), 10);
  EXPECT_EQ(first.Get("Add"), second.Get("Add"));
  // The colon in the definition adds a hidden self, so Add takes two parameters.
  EXPECT_TRUE(first.Get("Add").TakesParameters(2));
  EXPECT_FALSE(first.Get("Add").TakesParameters(1));
  EXPECT_THROW(domain.Instantiate("Game.Missing.Deeper"), ScriptError);
}

TEST(Script, NeitherSideOutlivesTheOtherUnchecked) {
  auto domain = std::make_unique<ScriptDomain>();
  auto lamp = std::make_unique<Lamp>();
  domain->OfferMethod("Brighten", [](ScriptArguments arguments) { ++arguments[0].AsObject<Lamp>().Brightness; });
  domain->Set("Lamp", lamp.get());
  // With an argument it checks that one host object compares equal however it reached the script.
  // Called without one, it goes straight on to the method.
  domain->Load("function Use(same) assert(same == nil or same == Lamp); Lamp:Brighten() end", "Lamp.lua");
  const ScriptValue use = domain->Find("Use");

  use.Call({lamp.get()});
  EXPECT_EQ(lamp->Brightness, 1);
  // The script's global still refers to the lamp, so the next call must find out that it has gone.
  lamp.reset();
  EXPECT_THAT([&] { use.Call(); }, ThrowsMessage<ScriptError>(HasSubstr("living object")));
  domain.reset();
  EXPECT_THAT([&] { use.Call(); }, ThrowsMessage<ScriptError>(HasSubstr("unloaded")));
}

}  // namespace
}  // namespace qv
