#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/lists/ItemRenderer.h"

#include <QJsonArray>

namespace ry {

/// Shows items as rows of one height. It makes renderers only for the rows in view and hands them on as it scrolls, so
/// a long list costs no more than a short one.
///
/// It asks for the height of a few rows, and for the width of the longest label near the start of the list.
class DataGroup : public Group {
public:
    static constexpr int noIndex = -1;

    /// What an item reads as: that field of a row object, and the item itself when it is a plain value.
    static QString labelOf(const QJsonValue& item, const QString& labelField);

    const QJsonArray& dataProvider() const { return _items; }
    void setDataProvider(const QJsonArray& items);

    const QString& labelField() const { return _labelField; }
    void setLabelField(const QString& field);

    /// Setting it discards the renderers that there are. Without one the group is empty.
    Class<ItemRenderer> itemRenderer() const { return _rendererClass; }
    void setItemRenderer(Class<ItemRenderer> rendererClass);

    /// The row that shows as selected.
    int highlightedIndex() const { return _highlightedIndex; }
    void setHighlightedIndex(int index);

    /// Null for a row that is out of view.
    ItemRenderer* rendererAt(int index) const;
    /// The row in which an element lies, or `noIndex`.
    int indexOf(const DisplayObject* element) const;
    /// How many whole rows fit; at least 1.
    int rowsPerPage() const;
    /// Scrolls no further than it takes to show the whole row, once the group has been laid out.
    void ensureIndexIsVisible(int index);

protected:
    void commitProperties() override;
    void measure() override;
    void layOut(QSizeF size) override;
    void scrollPositionChanged() override;

private:
    using Group::setLayout;

    struct Slot {
        Weak<ItemRenderer> renderer;
        int index = noIndex; ///< Of the item that the renderer holds.
    };

    int itemCount() const { return _rendererClass ? static_cast<int>(_items.size()) : 0; }
    qreal rowHeight() const;
    int widestIndex() const;
    void itemsChanged();
    ItemRenderer& fill(Slot& slot, int index);
    void revealRow(int index);
    void showRows(int first, int count);

    QJsonArray _items;
    QString _labelField = QStringLiteral("label");
    Class<ItemRenderer> _rendererClass;
    Slot _sample; ///< Never shows. All rows take its size, so that scrolling cannot change what the group asks for.
    std::vector<Slot> _slots; ///< Row n uses slot n modulo their number, and so keeps it while it stays in view.
    int _highlightedIndex = noIndex;
    int _indexToReveal = noIndex;
};

} // namespace ry
