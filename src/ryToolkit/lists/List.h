#pragma once

#include "ryPlatform/clock/Timer.h"
#include "ryToolkit/lists/DataGroup.h"
#include "ryToolkit/scrolling/Scroller.h"

namespace ry {

class KeyboardEvent;
class MouseEvent;

/// Items of which the user selects one. Dispatches `change` when the user has done so, and nothing when code has.
///
/// The arrow keys, Page Up, Page Down, Home and End move through the items, and typing goes to the first label that
/// begins with what was typed. The skin states are `normal` and `disabled`.
class List : public Skinnable {
public:
    static constexpr int noSelection = DataGroup::noIndex;

    SkinPart<Scroller> scroller{this, "scroller"};
    SkinPart<DataGroup> dataGroup{this, "dataGroup"};
    /// Makes a mark for the place between two rows, for an owner that lets the user drop things there.
    SkinFactory<DisplayObject> dropIndicator{this, "dropIndicator"};

    List();

    /// Row objects or plain values. The selected item stays selected if it is among the new ones.
    const QJsonArray& dataProvider() const { return _items; }
    virtual void setDataProvider(const QJsonArray& items);

    /// The field of a row object that the user sees; "label" at first.
    const QString& labelField() const { return _labelField; }
    void setLabelField(const QString& field);
    QString itemToLabel(const QJsonValue& item) const { return DataGroup::labelOf(item, _labelField); }
    /// The label as the user reads it, which is what typing is compared with.
    virtual QString shownLabel(const QJsonValue& item) const { return itemToLabel(item); }

    /// An index out of range selects nothing.
    int selectedIndex() const { return _selectedIndex; }
    virtual void setSelectedIndex(int index);
    /// Undefined while nothing is selected. An item that is not in the list selects nothing.
    QJsonValue selectedItem() const { return _items.at(_selectedIndex); }
    void setSelectedItem(const QJsonValue& item) { setSelectedIndex(indexOf(item)); }

protected:
    /// The user has chosen the item. A listener may have deleted the list by the time this returns.
    virtual void pick(int index);
    /// The keys have led to the item. The base picks it.
    virtual void moveTo(int index);
    /// Where the keys set out from; the selected item unless overridden.
    virtual int caretIndex() const { return _selectedIndex; }
    /// Returns whether the key was used, which keeps it from the elements around the list.
    virtual bool useKey(const KeyboardEvent& event);
    /// The selected item or what it reads as may be another now.
    virtual void selectedLabelChanged() {}

    State skinState() const override;
    void partAdded(const Part& part) override;

private:
    int itemCount() const { return static_cast<int>(_items.size()); }
    int indexOf(const QJsonValue& item) const;
    void storeSelection(int index);
    void click(const MouseEvent& event);
    void pressKey(KeyboardEvent& event);
    std::optional<int> destinationOf(int key) const;
    bool findTyped(const KeyboardEvent& event);

    QJsonArray _items;
    QString _labelField = QStringLiteral("label");
    int _selectedIndex = noSelection;
    QString _typed;
    Timer _typingPause{[this] { _typed.clear(); }};
};

} // namespace ry
