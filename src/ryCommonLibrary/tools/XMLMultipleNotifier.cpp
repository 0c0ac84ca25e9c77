#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"

#include "ryPlatform/Trace.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

namespace ry {
namespace {

/// Entries and listeners are kept under rising numbers. A walk that remembers a number instead of an iterator can go on
/// whatever its callees have added or removed.
using Serial = std::uint64_t;

/// The listeners of one node, by rising serial. Most nodes have one.
using Listeners = QVarLengthArray<std::pair<Serial, XMLListener*>, 1>;

struct Entry {
    Serial serial;
    Listeners listeners;
    int visits = 0; ///< While one runs, the entry outlives its last listener.
};

struct Registry {
    Serial nextSerial = 1;
    std::map<Serial, Entry> inOrder; ///< Owns the entries, which never move.
    std::unordered_map<XML, Entry*> byNode;
};

Registry& registry()
{
    // It is never deleted, so that a listener in static storage can still sign off.
    static auto* const instance = new Registry;
    return *instance;
}

Listeners::iterator firstFrom(Listeners& listeners, Serial serial)
{
    return std::ranges::lower_bound(listeners, serial, {}, &Listeners::value_type::first);
}

template<typename Visit>
void visitNewestFirst(Entry& entry, Visit visit)
{
    ++entry.visits;
    Serial below = std::numeric_limits<Serial>::max();
    for (auto next = firstFrom(entry.listeners, below); next != entry.listeners.begin();
         next = firstFrom(entry.listeners, below)) {
        const auto [serial, listener] = *std::prev(next);
        below = serial;
        visit(*listener);
    }
    // An entry without listeners has been taken off its node already.
    if (--entry.visits == 0 && entry.listeners.empty())
        registry().inOrder.erase(entry.serial);
}

void deliver(const XMLChange& change)
{
    visitNewestFirst(*registry().byNode.at(change.currentTarget),
                     [&change](XMLListener& listener) { listener.xmlNotification(change); });
}

Entry& entryFor(const XML& node)
{
    Entry*& entry = registry().byNode[node];
    if (!entry) {
        const Serial serial = registry().nextSerial++;
        entry = &registry().inOrder.emplace_hint(registry().inOrder.end(), serial, Entry{.serial = serial})->second;
        node.setNotification(deliver);
    }
    return *entry;
}

void endWatch(const XML& node, Serial serial)
{
    const auto found = registry().byNode.find(node);
    if (found == registry().byNode.end())
        return;
    Entry& entry = *found->second;
    if (const auto listener = firstFrom(entry.listeners, serial);
        listener != entry.listeners.end() && listener->first == serial)
        entry.listeners.erase(listener);
    if (!entry.listeners.empty())
        return;
    node.setNotification({});
    registry().byNode.erase(found);
    if (entry.visits == 0)
        registry().inOrder.erase(entry.serial);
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
    entryFor(node).listeners.append({serial, listener});
}

void XMLMultipleNotifier::unwatchXML(const XML& node, XMLListener* listener)
{
    const auto watch = std::ranges::find(listener->_watches, node, &XMLListener::Watch::node);
    if (watch != listener->_watches.end()) {
        endWatch(watch->node, watch->serial);
        listener->_watches.erase(watch);
    } else if (!registry().byNode.contains(node)) {
        trace(QStringLiteral("XMLMultipleNotifier: No Watcher found"));
    }
}

void XMLMultipleNotifier::resetDataNodes(const XML& root)
{
    auto& entries = registry().inOrder;
    for (auto next = entries.begin(); next != entries.end();) {
        const Serial serial = next->first;
        visitNewestFirst(next->second, [&root](XMLListener& listener) { listener.reconnect(root); });
        next = entries.upper_bound(serial);
    }
}

int XMLMultipleNotifier::watchCount()
{
    std::size_t count = 0;
    for (const auto& [serial, entry] : registry().inOrder)
        count += entry.listeners.size();
    return static_cast<int>(count);
}

} // namespace ry
