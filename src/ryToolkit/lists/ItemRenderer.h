#pragma once

#include "ryToolkit/skins/Skinnable.h"

#include <QJsonValue>

namespace ry {

class Label;

/// Shows one item of a list. Its owner gives it the item and all that goes with it, and may give it another any time.
class ItemRenderer : public Skinnable {
public:
    /// `data` has been set.
    static constexpr EventType<Event> DATA_CHANGE{"dataChange"};

    /// Where the label is written. A subclass points it at its label part.
    Weak<Label> labelDisplay;

    /// The item: a row object or a plain value, and null at first.
    const QJsonValue& data() const { return _data; }
    virtual void setData(const QJsonValue& data);

    int itemIndex() const { return _itemIndex; }
    void setItemIndex(int index) { setLook(_itemIndex, index); }

    const QString& label() const { return _label; }
    virtual void setLabel(const QString& label);

    bool selected() const { return _selected; }
    void setSelected(bool selected) { setLook(_selected, selected); }
    /// Whether the keys would act on this item.
    bool showsCaret() const { return _showsCaret; }
    void setShowsCaret(bool shows) { setLook(_showsCaret, shows); }
    bool dragging() const { return _dragging; }
    void setDragging(bool dragging) { _dragging = dragging; }

protected:
    /// Runs when the item has been stored, before any listener hears of it.
    virtual void dataChanged() {}
    /// Writes the label into `labelDisplay`, if there is one.
    void showLabel();

private:
    template<typename T>
    void setLook(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            invalidateLayout();
    }

    QJsonValue _data;
    QString _label;
    int _itemIndex = 0;
    bool _selected = false;
    bool _showsCaret = false;
    bool _dragging = false;
};

} // namespace ry
