#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"

#include "ryPlatform/Trace.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <list>
#include <optional>

namespace ry {
namespace {

/// Listeners are kept under rising numbers. A walk that remembers a number instead of an iterator can go on whatever
/// its callees have added or removed.
using Serial = std::uint64_t;

/// The listeners of one node, by rising serial. Most nodes have one.
using Listeners = QVarLengthArray<std::pair<Serial, XMLListener*>, 1>;

struct Entry {
    Listeners listeners;
    int holds = 0; ///< While it is walked, the entry outlives its last listener.
};

/// In the order in which their nodes were first watched. An entry never moves, and the node's subscription leads to it,
/// so that neither a delivery nor a watch has to search.
using Entries = std::list<Entry>;

struct Registry {
    Serial nextSerial = 1;
    Entries entries;
};

Registry& registry()
{
    // It is never deleted, so that a listener in static storage can still sign off.
    static auto* const instance = new Registry;
    return *instance;
}

/// Takes the entry out of the registry once it has no listeners, which means that it is off its node already, and
/// nobody walks it.
void eraseIfDone(Entries::iterator entry)
{
    if (entry->holds == 0 && entry->listeners.empty())
        registry().entries.erase(entry);
}

/// Keeps an entry in the registry while it is walked.
class Hold {
public:
    explicit Hold(Entries::iterator entry)
        : _entry(entry)
    {
        ++_entry->holds;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold()
    {
        --_entry->holds;
        eraseIfDone(_entry);
    }

private:
    Entries::iterator _entry;
};

Listeners::iterator firstFrom(Listeners& listeners, Serial serial)
{
    return std::ranges::lower_bound(listeners, serial, {}, &Listeners::value_type::first);
}

template<typename Visit>
void visitNewestFirst(Entries::iterator entry, Visit visit)
{
    const Hold held(entry);
    Serial below = std::numeric_limits<Serial>::max();
    for (auto next = firstFrom(entry->listeners, below); next != entry->listeners.begin();
         next = firstFrom(entry->listeners, below)) {
        const auto [serial, listener] = *std::prev(next);
        below = serial;
        visit(*listener);
    }
}

/// A watched node's subscription.
struct Delivery {
    Entries::iterator entry;

    void operator()(const XMLChange& change) const
    {
        visitNewestFirst(entry, [&change](XMLListener& listener) { listener.xmlNotification(change); });
    }
};

std::optional<Entries::iterator> entryOf(const XML& node)
{
    const auto subscription = node.notification();
    const auto* delivery = subscription.target<Delivery>();
    return delivery ? std::optional(delivery->entry) : std::nullopt;
}

Entries::iterator entryFor(const XML& node)
{
    if (const auto present = entryOf(node))
        return *present;
    Entries& entries = registry().entries;
    const auto entry = entries.emplace(entries.end());
    node.setNotification(Delivery{entry});
    return entry;
}

void endWatch(const XML& node, Serial serial)
{
    const auto entry = entryOf(node);
    if (!entry)
        return;
    Listeners& listeners = (*entry)->listeners;
    if (const auto listener = firstFrom(listeners, serial); listener != listeners.end() && listener->first == serial)
        listeners.erase(listener);
    if (!listeners.empty())
        return;
    node.setNotification({});
    eraseIfDone(*entry);
}

} // namespace

XMLListener::~XMLListener()
{
    for (const auto& [node, serial] : _watches)
        endWatch(node, serial);
}

void XMLMultipleNotifier::watchXML(const XML& node, XMLListener* listener)
{
    if (!node || std::ranges::count(listener->_watches, node, &XMLListener::Watch::node) > 0)
        return;
    const Serial serial = registry().nextSerial++;
    listener->_watches.append({node, serial});
    entryFor(node)->listeners.append({serial, listener});
}

void XMLMultipleNotifier::unwatchXML(const XML& node, XMLListener* listener)
{
    const auto watch = std::ranges::find(listener->_watches, node, &XMLListener::Watch::node);
    if (watch != listener->_watches.end()) {
        endWatch(watch->node, watch->serial);
        listener->_watches.erase(watch);
    } else if (!entryOf(node)) {
        trace(QStringLiteral("XMLMultipleNotifier: No Watcher found"));
    }
}

void XMLMultipleNotifier::resetDataNodes(const XML& root)
{
    // Entries that are added meanwhile come at the end, and are visited too.
    Entries& entries = registry().entries;
    for (auto entry = entries.begin(); entry != entries.end();) {
        const Hold held(entry);
        visitNewestFirst(entry, [&root](XMLListener& listener) { listener.reconnect(root); });
        entry = std::next(entry);
    }
}

int XMLMultipleNotifier::watchCount()
{
    std::size_t count = 0;
    for (const Entry& entry : registry().entries)
        count += entry.listeners.size();
    return static_cast<int>(count);
}

} // namespace ry
