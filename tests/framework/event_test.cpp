/*
 * Exercises the event pool: Fire delivers at once, Queue holds an event until the pool is drained.
 * Listeners write to a shared Diary, and taking its notes empties it, so the order of deliveries
 * can be compared as one string. A and B hear knocks from the start, while C joins where a test
 * subscribes it.
 */
#include <thread>

#include "framework/event/event_pool.h"
#include "framework/framework_fixture.h"

namespace qv {
namespace {

struct KnockEventArgs : Event<KnockEventArgs> {
  int Count = 0;
};
struct EchoEventArgs : Event<EchoEventArgs> {};

struct Listener : Tracked {
  explicit Listener(std::string name) : Name(std::move(name)) {}

  void OnKnock(const KnockEventArgs& event) {
    Diary::Note(fmt::format("{}{}", Name, event.Count));
    Sender = event.Sender;
    // The action is cleared before it runs, so it happens once; an action that fires another knock
    // would otherwise call itself without end.
    if (Then) std::exchange(Then, nullptr)();
  }
  void OnEcho() { Diary::Note("echo"); }

  std::string Name;
  Ref<Tracked> Sender;
  std::function<void()> Then;
};

struct Events : testing::Test {
  Events() {
    Diary::Take();
    Subscribe(&A, &Listener::OnKnock);
    Subscribe(&B, &Listener::OnKnock);
    Subscribe<EchoEventArgs>(&A, &Listener::OnEcho);
  }

  LoggedErrors Errors;
  EventPool Pool;
  Listener A{"a"}, B{"b"}, C{"c"};
};

TEST_F(Events, RunDepthFirstInTheOrderOfSubscription) {
  A.Then = [] { Fire(KnockEventArgs{.Count = 2}); };
  Fire(KnockEventArgs{.Count = 1}, &C);
  // The inner event reaches both listeners before the outer one goes on to B.
  EXPECT_EQ(Diary::Take(), "a1, a2, b2, b1");
  EXPECT_EQ(B.Sender, &C);
}

TEST_F(Events, ADeliverySkipsHandlersThatWereRemovedOrAddedDuringIt) {
  A.Then = [&] {
    Unsubscribe(&B, &Listener::OnKnock);
    Subscribe(&C, &Listener::OnKnock);
  };
  Fire(KnockEventArgs{.Count = 1});
  Fire(KnockEventArgs{.Count = 2});
  // B is dropped from the delivery under way, while C has to wait for the next event.
  EXPECT_EQ(Diary::Take(), "a1, a2, c2");
}

TEST_F(Events, SubscribingTwiceAndUnsubscribingAStrangerAreErrorsThatChangeNothing) {
  Subscribe(&A, &Listener::OnKnock);
  Unsubscribe(&C, &Listener::OnKnock);
  Fire(KnockEventArgs{});
  EXPECT_EQ(Diary::Take(), "a0, b0");
  EXPECT_EQ(Errors.Lines.size(), 2);
}

TEST_F(Events, HandlersEndWithTheirSetOrTheirObject) {
  {
    Subscriptions set;
    set.Add(&C, &Listener::OnKnock);
    set.Add<KnockEventArgs>(&C, [](const KnockEventArgs& event) { Diary::Note("lambda"); });
    EXPECT_TRUE(IsSubscribed(&C, &Listener::OnKnock));
    Fire(KnockEventArgs{.Count = 1});
  }
  A.MarkDead();
  Fire(KnockEventArgs{.Count = 2});
  // Leaving the scope ends both of C's handlers, and a listener marked dead is passed over without
  // unsubscribing.
  EXPECT_EQ(Diary::Take(), "a1, b1, c1, lambda, b2");
}

TEST_F(Events, ADrainTakesInWhatHandlersQueueWithoutBlockingOtherThreads) {
  A.Then = [] {
    // Joining inside a handler would hang if the pool held its lock while calling handlers.
    std::thread([] { Queue(KnockEventArgs{.Count = 2}); }).join();
    Queue(EchoEventArgs{});
  };
  std::thread([] { Queue(KnockEventArgs{.Count = 1}); }).join();
  EXPECT_EQ(Diary::Take(), "");
  Pool.Drain();
  // The echo, queued by the handler on the draining thread, still belongs to this drain; the knock
  // from the other thread waits for the next.
  EXPECT_EQ(Diary::Take(), "a1, b1, echo");
  Pool.Drain();
  EXPECT_EQ(Diary::Take(), "a2, b2");
}

TEST_F(Events, AThrowingHandlerLeavesTheRestOfTheQueueForTheNextDrain) {
  A.Then = [] { throw std::runtime_error("ouch"); };
  Queue(KnockEventArgs{.Count = 1});
  Queue(KnockEventArgs{.Count = 2});
  EXPECT_THROW(Pool.Drain(), std::runtime_error);
  Pool.Drain();
  // B never gets the first knock, as the throw ended its delivery, but the second is still queued.
  EXPECT_EQ(Diary::Take(), "a1, a2, b2");
}

}  // namespace
}  // namespace qv
