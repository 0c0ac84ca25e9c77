#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"

#include "ryPlatform/Trace.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace ry {
namespace {

/// Entries and listeners are kept under rising numbers. A walk that remembers a number instead of an iterator can go on
/// whatever its callees have added or removed.
using Serial = std::uint64_t;

struct Entry {
    Serial serial;
    std::map<Serial, XMLListener*> listeners;
};

struct Registry {
    Serial nextSerial = 1;
    std::map<Serial, std::shared_ptr<Entry>> inOrder;
    std::unordered_map<XML, std::shared_ptr<Entry>> byNode;
};

Registry& registry()
{
    // It is never deleted, so that a listener in static storage can still sign off.
    static auto* const instance = new Registry;
    return *instance;
}

/// Holds on to the entry, which its last listener may end meanwhile.
template<typename Visit>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is what keeps the entry alive.
void visitNewestFirst(std::shared_ptr<const Entry> entry, Visit visit)
{
    for (auto visited = entry->listeners.end(); visited != entry->listeners.begin();) {
        const auto [serial, listener] = *std::prev(visited);
        visit(*listener);
        visited = entry->listeners.lower_bound(serial);
    }
}

void deliver(const XMLChange& change)
{
    visitNewestFirst(registry().byNode.at(change.currentTarget),
                     [&change](XMLListener& listener) { listener.xmlNotification(change); });
}

Entry& entryFor(const XML& node)
{
    std::shared_ptr<Entry>& entry = registry().byNode[node];
    if (!entry) {
        entry = std::make_shared<Entry>(Entry{.serial = registry().nextSerial++});
        registry().inOrder.emplace_hint(registry().inOrder.end(), entry->serial, entry);
        node.setNotification(deliver);
    }
    return *entry;
}

void endWatch(const XML& node, Serial serial)
{
    Entry& entry = entryFor(node);
    entry.listeners.erase(serial);
    if (!entry.listeners.empty())
        return;
    node.setNotification({});
    registry().inOrder.erase(entry.serial);
    registry().byNode.erase(node);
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
    entryFor(node).listeners.emplace(serial, listener);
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
    const auto& entries = registry().inOrder;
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
        count += entry->listeners.size();
    return static_cast<int>(count);
}

} // namespace ry
