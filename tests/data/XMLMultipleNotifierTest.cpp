/*
 * Registers several listeners on one XML node and records the order in which a change reaches
 * them, as one letter per call. Listeners may delete themselves or others and register new ones
 * during a delivery.
 */
#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "support/Testing.h"

namespace ry {
namespace {

class FanOut : public testing::Test {
protected:
    struct Listener : XMLListener {
        void xmlNotification(const XMLChange&) override
        {
            const auto survivor = action; // The action may delete this listener.
            survivor();
        }
        std::function<void()> action;
    };

    /// Watches the node, notes its name whenever it is called, and then acts.
    std::unique_ptr<Listener> listen(
        char name, std::function<void()> action = [] {})
    {
        auto listener = std::make_unique<Listener>();
        listener->action = [this, name, action] {
            _calls += name;
            action();
        };
        // Registers a raw pointer, while the returned owner decides how long the listener lives.
        XMLMultipleNotifier::watchXML(_node, listener.get());
        return listener;
    }

    std::string callsForOneChange()
    {
        // Writing the same text again still notifies, so this can be called repeatedly.
        _node.setText("x");
        return std::exchange(_calls, {});
    }

    const XML _node{"node"};
    std::string _calls;
};

TEST_F(FanOut, CallsEachListenerOnceAndTheNewestFirst)
{
    const auto a = listen('a');
    const auto b = listen('b');
    // Watching a second time neither doubles the calls nor moves the listener to the front, and
    // resetting another node has no effect on this one.
    XMLMultipleNotifier::watchXML(_node, a.get());
    XMLMultipleNotifier::resetDataNodes(XML("other"));
    EXPECT_EQ(callsForOneChange(), "ba");

    const test::TraceLog traces;
    XMLMultipleNotifier::unwatchXML(_node, b.get());
    // Removing a listener that is already gone is silent as long as the node is watched. The copy
    // below is a different node that nobody watches, which is traced.
    XMLMultipleNotifier::unwatchXML(_node, b.get());
    EXPECT_TRUE(traces.lines().isEmpty());
    XMLMultipleNotifier::unwatchXML(_node.copy(), a.get());
    EXPECT_TRUE(traces.contains("XMLMultipleNotifier: No Watcher found"));
    EXPECT_EQ(callsForOneChange(), "a");
}

TEST_F(FanOut, ListenersMayComeAndGoDuringADelivery)
{
    std::unique_ptr<Listener> a, b, c, d;
    a = listen('a', [&] {
        a.reset();
        d = listen('d');
    });
    b = listen('b');
    c = listen('c', [&] {
        b.reset();
        c.reset();
    });
    // The newest, c, runs first and deletes b before its turn. Then a replaces itself with d,
    // which has to wait for the next change.
    EXPECT_EQ(callsForOneChange(), "ca");
    EXPECT_EQ(callsForOneChange(), "d");
}

} // namespace
} // namespace ry
