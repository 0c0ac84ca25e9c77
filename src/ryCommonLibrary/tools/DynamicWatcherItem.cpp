#include "ryCommonLibrary/tools/DynamicWatcherItem.h"

#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"

namespace ry {

DynamicWatcherItem::DynamicWatcherItem(DynamicWatcher& watcher, QStringView name, Marks marks, const XML& root,
                                       bool sameValueDispatch)
    : _watcher(watcher)
    , _name(name)
    , _marks(marks)
    , _sameValueDispatch(sameValueDispatch)
{
    walkFrom(root);
    readValue();
}

void DynamicWatcherItem::destroy()
{
    XMLMultipleNotifier::unwatchXML(_xml, this);
}

void DynamicWatcherItem::xmlNotification(const XMLChange& change)
{
    const bool reportsAlways = hasArrived() && _sameValueDispatch;
    // A text never brings the awaited child, and most changes are texts.
    if (!hasArrived() && change.type != XMLChange::Type::TextSet)
        walkFrom(_xml);
    if (readValue() || reportsAlways)
        reportChange();
}

void DynamicWatcherItem::reconnect(const XML& root)
{
    _remainingPath = _name;
    walkFrom(root);
    if (readValue())
        reportChange();
}

void DynamicWatcherItem::walkFrom(XML node)
{
    while (!hasArrived()) {
        const QStringView step = _remainingPath.left(_remainingPath.indexOf(u'.'));
        const XML child = node.child(step);
        if (!child)
            break;
        node = child;
        _remainingPath = _remainingPath.mid(step.size() + 1);
    }

    // A reset also visits the subscriptions made while it runs, so renewing one in place would never let it end.
    if (node == _xml)
        return;
    if (_xml)
        XMLMultipleNotifier::unwatchXML(_xml, this);
    _xml = node;
    XMLMultipleNotifier::watchXML(_xml, this);
}

bool DynamicWatcherItem::readValue()
{
    const QString before = std::exchange(_value, hasArrived() ? _xml.toString() : QString());
    return _value != before;
}

void DynamicWatcherItem::reportChange()
{
    _watcher.evaluate();
}

} // namespace ry
