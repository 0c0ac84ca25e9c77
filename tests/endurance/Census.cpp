/*
 * Counts live objects, listeners, XML watches and Qt Quick items, so that a test can compare two
 * moments and print both.
 */
#include "endurance/Census.h"

#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryToolkit/stage/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <ostream>

namespace ry::test {
namespace {

int itemsFrom(const QQuickItem& item)
{
    // The item itself counts too, so a tree without children gives 1.
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        count += itemsFrom(*child);
    return count;
}

} // namespace

Census Census::take(const Stage* stage)
{
    // Without a stage the last two counts are 0, so only censuses taken the same way are worth
    // comparing.
    return {
        .trackables = Trackable::liveCount(),
        .listeners = EventDispatcher::listenerCount(),
        .xmlWatches = XMLMultipleNotifier::watchCount(),
        .objectsOfStage = stage ? static_cast<int>(stage->findChildren<QObject*>().size()) : 0,
        .quickItems = stage ? itemsFrom(*stage->window().contentItem()) : 0,
    };
}

bool Census::isWithin(const Census& other) const
{
    // Every count must hold by itself: one listener more is not made up for by ten items fewer.
    // Two censuses may therefore each fail to be within the other.
    return trackables <= other.trackables && listeners <= other.listeners && xmlWatches <= other.xmlWatches
        && objectsOfStage <= other.objectsOfStage && quickItems <= other.quickItems;
}

std::ostream& operator<<(std::ostream& out, const Census& census)
{
    return out << census.trackables << " trackables, " << census.listeners << " listeners, " << census.xmlWatches
               << " XML watches, " << census.objectsOfStage << " objects of the stage, " << census.quickItems
               << " Qt Quick items";
}

} // namespace ry::test
