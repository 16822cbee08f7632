// Multicast events: owner-scoped listeners and changes made while an event is being raised.
#include <gtest/gtest.h>

#include "engine/base/Event.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/testing/TestHost.h"

namespace {

TEST(Event, ListenerThatUnsubscribesItselfIsNotCalledAgain) {
    eng::Event<int> e;
    int a = 0, b = 0;
    eng::Subscription self;
    // The lambda captures the handle by reference because Subscribe returns it only after the
    // lambda has been built; by the first Invoke it is filled in.
    self = e.Subscribe([&](int v) {
        a += v;
        e.Unsubscribe(self);
    });
    e.Subscribe([&](int v) { b += v; });
    e.Invoke(1);
    e.Invoke(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST(Event, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    eng::Event<> e;
    int late = 0;
    // The outer listener subscribes one more counter on each Invoke. The second Invoke therefore
    // runs the one added by the first and adds another that has yet to run, which gives 1 and not
    // 2.
    e.Subscribe([&] { e.Subscribe([&] { ++late; }); });
    e.Invoke();
    EXPECT_EQ(late, 0);
    e.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, ListenerWhoseOwnerIsDestroyedDuringDispatchIsSkipped) {
    eng::test::Host host;
    eng::Event<> e;
    auto& first = eng::Node::Create("first");
    auto& second = eng::Node::Create("second");
    int secondCalls = 0;
    eng::Ref<eng::Node> secondRef(&second);
    e.Subscribe(first, [&] { eng::Destroy(secondRef.get()); });
    e.Subscribe(second, [&] { ++secondCalls; });
    e.Invoke();
    host.Frame();  // memory goes at the end of the frame
    e.Invoke();
    EXPECT_EQ(secondCalls, 0);
    // The owner's destruction removed its listener without an Unsubscribe call; the one left
    // belongs to the first node.
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, UnsubscribingAnotherListenerDuringDispatchSkipsIt) {
    eng::Event<> e;
    int calls = 0;
    eng::Subscription later;
    e.Subscribe([&] { e.Unsubscribe(later); });
    // Subscribed after the listener that removes it, so it is still waiting its turn when it is
    // dropped.
    later = e.Subscribe([&] { ++calls; });
    e.Invoke();
    EXPECT_EQ(calls, 0);
}

}  // namespace
