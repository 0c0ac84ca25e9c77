#pragma once

#include "ryToolkit/lists/RecyclingGroup.h"

#include <QJsonArray>

namespace ry {

/// A viewport that shows items as rows, each with its label.
///
/// It asks for the height of a few rows, and for the width of the longest label near the start of the list.
class DataGroup : public RecyclingGroup {
public:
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

    int rowCount() const override { return _rendererClass ? static_cast<int>(_items.size()) : 0; }
    /// How many whole rows fit; at least 1.
    int rowsPerPage() const;
    /// Scrolls no further than it takes to show the whole row, once the group has been laid out.
    void ensureIndexIsVisible(int index);

protected:
    std::unique_ptr<ItemRenderer> createRenderer() override;
    void fill(ItemRenderer& renderer, int index) override;
    void fillSample(ItemRenderer& sample) override;

    void measure() override;
    void layOut(QSizeF size) override;
    void scrollPositionChanged() override;

private:
    void revealRow(int index);

    QJsonArray _items;
    QString _labelField = QStringLiteral("label");
    Class<ItemRenderer> _rendererClass;
    int _highlightedIndex = noIndex;
    int _indexToReveal = noIndex;
};

} // namespace ry
