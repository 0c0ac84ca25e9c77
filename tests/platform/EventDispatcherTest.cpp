/*
 * Checks how events reach their listeners and what happens when senders, receivers or listeners go
 * away in the middle. Node is sender, receiver and link of a parent chain in one, and counts its
 * calls. The last tests cover what this rests on: Trackable::Alive, which tells whether an object
 * still exists, and callLater(), which drops a call whose receiver has gone.
 */
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

struct Node : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent; }
    void count() { ++calls; }

    Node* parent = nullptr;
    int calls = 0;
};

TEST(EventDispatcher, HoldsEachListenerOnceAndOnlyWhileItsReceiverLives)
{
    const int before = EventDispatcher::listenerCount();
    Node sender;
    auto receiver = std::make_unique<Node>();
    QString heard;
    for (const char* capture : {"old", "new"}) {
        sender.addEventListener(Event::CHANGE, receiver.get(), &Node::count);
        // The lambdas of both rounds have one type and differ in what they captured. The second
        // replaces the first, so "new" is heard and "old" is not.
        sender.addEventListener(Event::CHANGE, receiver.get(), [&heard, capture] { heard += capture; });
    }
    sender.addEventListenerOnce(ErrorEvent::ERROR, receiver.get(), [&](const ErrorEvent& e) { heard += e.text; });

    sender.dispatchEvent(Event::CHANGE);
    sender.dispatchEvent(ErrorEvent(" first"));
    sender.dispatchEvent(ErrorEvent(" second"));
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(heard, "new first");

    receiver.reset();
    EXPECT_FALSE(sender.hasEventListener(Event::CHANGE));
    // The receiver's end has removed its listeners from the count too, among them those of the
    // sender that still lives.
    EXPECT_EQ(EventDispatcher::listenerCount(), before);
}

TEST(EventDispatcher, ListenersChangedDuringADispatchAreNotCalledByIt)
{
    Node sender, removed, added, kept;
    // Added first, so it runs before the others are reached: the one it removes is skipped at
    // once, and the one it adds waits for the next dispatch.
    sender.addEventListener(Event::CHANGE, &sender, [&] {
        sender.removeEventListeners(&sender);
        sender.removeEventListener(Event::CHANGE, &removed, &Node::count);
        sender.addEventListener(Event::CHANGE, &added, &Node::count);
    });
    sender.addEventListener(Event::CHANGE, &removed, &Node::count);
    sender.addEventListener(Event::CHANGE, &kept, &Node::count);

    sender.dispatchEvent(Event::CHANGE);
    EXPECT_EQ(std::tie(removed.calls, added.calls, kept.calls), std::tuple(0, 0, 1));
    sender.dispatchEvent(Event::CHANGE);
    EXPECT_EQ(std::tie(removed.calls, added.calls, kept.calls), std::tuple(0, 1, 2));
}

TEST(EventDispatcher, BubblesPastADeletedSenderUntilStopped)
{
    Node top, middle;
    auto sender = std::make_unique<Node>();
    sender->parent = &middle;
    middle.parent = &top;
    // The sender dies in its first listener, so its second one, which would count on top, must not
    // be called. The event still climbs to middle, now without a target.
    sender->addEventListener(Event::SELECT, &top, [&] { sender.reset(); });
    sender->addEventListener(Event::SELECT, &top, &Node::count);
    middle.addEventListener(Event::SELECT, &middle, [&](Event& event) {
        EXPECT_EQ(event.target(), nullptr);
        EXPECT_EQ(event.currentTarget(), &middle);
        event.stopPropagation();
    });
    // Stopping the event keeps it from the parent, but not from the other listeners of the same
    // object: middle counts 1 and top 0.
    middle.addEventListener(Event::SELECT, &middle, &Node::count);
    top.addEventListener(Event::SELECT, &top, &Node::count);

    EXPECT_FALSE(sender->dispatchEvent(Event::SELECT, Bubbles::Yes));
    EXPECT_EQ(middle.calls, 1);
    EXPECT_EQ(top.calls, 0);
}

TEST(Trackable, AliveTellsWhetherACallDeletedTheObject)
{
    auto goes = std::make_unique<Node>();
    const Node stays;
    const Trackable::Alive outer(*goes);
    {
        const Trackable::Alive staysAlive(stays);
        const Trackable::Alive inner(*goes);
        {
            // Ends before the object does, and must leave the two older watchers in working order.
            const Trackable::Alive finished(*goes);
        }
        EXPECT_TRUE(inner);
        goes.reset();
        EXPECT_FALSE(inner);
        EXPECT_TRUE(staysAlive);
    }
    EXPECT_FALSE(outer);

    // One whose watchers have all ended leaves none behind that its end would reach.
    auto again = std::make_unique<Node>();
    {
        const Trackable::Alive ended(*again);
    }
    const Trackable::Alive last(*again);
    again.reset();
    EXPECT_FALSE(last);
}

TEST(CallLater, SkipsAReceiverThatIsGone)
{
    Node stays;
    auto goes = std::make_unique<Node>();
    callLater(&stays, [&] { stays.calls += 1; });
    // The amounts differ so that the sum tells who ran: 1 is right, and 11 would mean that the
    // dead receiver was served.
    callLater(goes.get(), [&] { stays.calls += 10; });
    goes.reset();

    EXPECT_EQ(stays.calls, 0);
    processEvents();
    EXPECT_EQ(stays.calls, 1);
}

} // namespace
} // namespace ry::test
