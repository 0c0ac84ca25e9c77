#pragma once

#include "ryCommonLibrary/tools/XMLListener.h"

#include <QStringView>

namespace ry {

class DynamicWatcher;

/// One reference of a dynamic string; only `DynamicWatcher` makes these. It walks its path as far as the elements
/// exist, waits there for the next one, and then follows the last one's text. A change goes straight to its watcher,
/// which has it evaluated: a form holds thousands of references, and a subscription of its own would double the cost of
/// each.
class DynamicWatcherItem final : private XMLListener {
public:
    struct Marks {
        bool allowEmpty = false;
        bool secure = false;
    };

    /// The name is a view into the watcher's dynamic string, which outlives the item.
    DynamicWatcherItem(DynamicWatcher& watcher, QStringView name, Marks marks, const XML& root, bool sameValueDispatch);

    QStringView name() const { return _name; }
    bool allowEmpty() const { return _marks.allowEmpty; }
    bool secure() const { return _marks.secure; }
    const QString& value() const { return _value; }
    /// The node that the path leads to, or the deepest one reached so far.
    XML xml() const { return _xml; }

    /// Gives up the subscription. Call it once at most.
    void destroy();

private:
    void xmlNotification(const XMLChange& change) override;
    void reconnect(const XML& root) override;

    bool hasArrived() const { return _remainingPath.isEmpty(); }
    void walkFrom(XML node);
    /// Returns whether the value is another than before.
    bool readValue();
    /// The last thing each caller does, since the watcher's listeners may delete it and this item with it.
    void reportChange();

    DynamicWatcher& _watcher;
    const QStringView _name;
    const Marks _marks;
    const bool _sameValueDispatch;
    QStringView _remainingPath = _name;
    XML _xml;
    QString _value;
};

} // namespace ry
