#pragma once

#include "ryCommonLibrary/tools/DynamicWatcherItem.h"
#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/xml/XML.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ry {

/// Keeps a node's text equal to the value of a dynamic string: a text with references into the data layer, such as
/// "$resources.os$". The grammar is in docs/dynamic-strings.md.
///
/// Dispatches `Event::CHANGE` for each new value. While a reference that must not be empty is empty, the value is
/// empty, the node keeps its text, and every evaluation dispatches the event. The first value is there after
/// construction.
class DynamicWatcher : public virtual EventDispatcher {
public:
    /// Takes the target's text as the dynamic string and walks its paths from the root. With `sameValueDispatch`, every
    /// notification of a referenced node writes the target and dispatches, even when the value stays the same.
    DynamicWatcher(const XML& root, XML target, bool sameValueDispatch = false);
    ~DynamicWatcher() override;

    /// The target node.
    XML xml() const { return _xml; }
    /// The dynamic string, with each escape replaced by the character that stands in for it.
    QString input() const { return _input; }
    QString value() const { return _value; }
    /// The value with each secret reference masked.
    QString logValue() const { return _extras && _extras->logValue ? *_extras->logValue : _value; }

    /// The value of the first reference with that path; "" when there is none.
    QString getValue(const QString& name) const;
    /// The node that a reference watches: the one its path leads to, or the deepest so far. Null for a bad index.
    XML itemXML(int index = 0) const;
    /// The paths of the references that are empty, each followed by a blank.
    QString nullValues() const;

    /// Stops following the data; the values stay as they are. Deleting the watcher does so too.
    void destroy();

    /// Names the structure node that is applied while it lives. A reference whose first name no node of the layer has,
    /// which is most often a misspelling, is traced with it once.
    class Origin {
    public:
        explicit Origin(const QString& structureNode);
        Origin(const Origin&) = delete;
        Origin& operator=(const Origin&) = delete;
        ~Origin();

    private:
        QString _outer;
    };

    /// Tells the object that owns this watcher of each new value, before any listener hears of it. A form holds
    /// thousands of flags that each own a watcher, and a listener would cost each two allocations. The call may delete
    /// the watcher.
    void setOwner(std::function<void()> owner) { _owner = std::move(owner); }

private:
    friend class DynamicWatcherItem;

    /// Both views look into `_input`, which never changes.
    struct Reference {
        DynamicWatcherItem* item; ///< `_firstItem` or one of the others.
        QStringView textAfter;
    };
    using ItemKey = std::pair<QStringView, int>; ///< A path and its marks.
    /// What few watchers need.
    struct Extras {
        /// The items after the first. The registry holds on to their addresses, so they are made one by one.
        std::vector<std::unique_ptr<DynamicWatcherItem>> items;
        QHash<ItemKey, DynamicWatcherItem*> byKey; ///< Made once there are many items.
        std::optional<QString> logValue; ///< Where a reference is secret.
    };

    void readInput(const XML& root);
    DynamicWatcherItem& itemFor(QStringView name, DynamicWatcherItem::Marks marks, const XML& root);
    static void traceIfLeadingNowhere(const DynamicWatcherItem& item, const XML& root);
    /// Each item once, in the order in which they were made.
    QVarLengthArray<DynamicWatcherItem*, 8> items();
    /// Also what an item calls when its value changes.
    void evaluate();
    /// Returns false, and leaves the values empty, when a reference that must not be empty is, or they grow too long.
    bool composeValues();
    /// The value as it is before the escapes are revealed, with each secret reference masked.
    QString maskedValue() const;
    /// What stands before the first reference.
    QStringView leadingText() const { return QStringView(_input).left(_leadingLength); }
    Extras& extras();

    XML _xml;
    // A form holds thousands of watchers, most of them for a string that is a single reference and holds no secret, and
    // each cache line of one counts. So the first item lives in place, and what the others need comes apart.
    QString _input;
    std::optional<DynamicWatcherItem> _firstItem;
    std::unique_ptr<Extras> _extras;
    QVarLengthArray<Reference, 1> _references;
    QString _value;
    std::function<void()> _owner;
    int _leadingLength = 0;
    bool _sameValueDispatch;
    bool _destroyed = false;
};

} // namespace ry
