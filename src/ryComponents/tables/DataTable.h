#pragma once

#include "ryComponents/tables/RyItemRendererDataList.h"
#include "ryToolkit/lists/RecyclingGroup.h"

#include <set>

namespace ry {

/// Tells the owner of a `DataTable` what the user did with the item at an index.
class TableEvent : public Event {
public:
    /// The item has been selected or deselected.
    static constexpr EventType<TableEvent> ITEM_TOGGLED{"itemToggled"};
    static constexpr EventType<TableEvent> INFO_REQUESTED{"infoRequested"};

    TableEvent(EventType<TableEvent> type, int index)
        : Event(type.name)
        , index(index)
    {
    }

    int index;
};

/// The body of a table: it holds the items and the selection, and keeps the columns of its rows and of the header in
/// line. It is as high as all its rows, and follows the viewport that it lies in.
///
/// A column is as wide as its title or the widest of all its texts as they show, translated or as dates, whichever is
/// wider. That is known before the first frame, so no text is cut and scrolling never moves a column. However many
/// cells change, it is worked out once, after they all have.
class DataTable : public Themed<RecyclingGroup> {
public:
    using Row = RyItemRendererDataList;
    using RowFactory = std::function<std::unique_ptr<Row>()>;

    /// Neighbouring rows share the line between them.
    static constexpr qreal rowOverlap = 1;

    DataTable();

    /// Moves to the end of a container that is, or lies within, the viewport.
    void showIn(Group& container, Group& viewport);
    /// Discards the rows that there are. Without a factory there are none.
    void setRowFactory(RowFactory factory);
    /// The header, which lies elsewhere, is given the columns and takes part in sizing them. One that takes
    /// the place of another takes over its sort arrow.
    void setHeader(Row* header);

    /// Nothing shows until there are columns.
    const DataColumns& columns() const { return _columns; }
    void setColumns(DataColumns columns);

    /// Shows the entries that are objects, followed by blank rows up to the given number. It clears the selection and
    /// scrolls to the top left corner.
    void setItems(const QJsonArray& entries, int leastRowCount = 0);
    /// Each item that the table hands out has its position in the field `itemIndex`.
    QJsonArray items() const;
    RowObject itemAt(int index) const;
    /// Blank rows included.
    int rowCount() const override { return std::max(itemCount(), _leastRowCount); }

    /// See `RyItemRendererDataList::listColorsXML`. Set it again after changing it.
    void setListColors(const XML& colors);
    /// An item in which this field is set shows as disabled and cannot be selected.
    void setBlockingField(const QString& name) { _blockingField = name; }

    bool isSelected(int index) const { return _selection.contains(index); }
    /// In the order of the rows.
    QJsonArray selectedItems() const;
    void deselectAll();

    /// Null for a row that is out of view.
    Row* rowAt(int index) const { return static_cast<Row*>(rendererAt(index)); }
    /// The height of the rows beyond a screenful. The owner leaves it out of the height that it asks for, so that a
    /// long table scrolls under its header and does not grow without end.
    qreal surplusHeight() const;

protected:
    std::unique_ptr<ItemRenderer> createRenderer() override;
    void fill(ItemRenderer& renderer, int index) override;
    void fillSample(ItemRenderer& sample) override;

    void measure() override;
    void layOut(QSizeF size) override;
    void moved() override;

private:
    /// What the next width pass has to do for a column.
    enum class Sizing { Nothing, Widen, Anew };

    /// All that decides how wide a sample's label shows a text.
    struct SampleLook {
        static SampleLook of(const RyLabel& label);
        bool operator==(const SampleLook&) const = default;

        TextFormat format;
        bool translates = false;
        bool dayVisible = false;
        bool timeVisible = false;
        QStringList locales;
    };

    int itemCount() const { return static_cast<int>(_items.size()); }
    qreal topOfView() const;
    void contentChanged();
    void fillSampleCell(int column);
    QString widestText(const DataColumn& column, const RyLabel* label) const;
    void cellResized(Event& event);
    void sizeColumns();
    int indexOfSender(Event& event) const;
    void rowToggled(Event& event);
    void infoRequested(Event& event);

    QJsonArray _items;
    int _leastRowCount = 0;
    std::set<int> _selection;
    DataColumns _columns;
    std::vector<Sizing> _sizing;
    std::vector<std::optional<SampleLook>> _sampleLooks; ///< What the sample's text was chosen for, by column.
    XML _listColors;
    QString _blockingField;
    bool _isFillingSample = false;

    RowFactory _createRow;
    Weak<Group> _viewport;
    Weak<Row> _header;
};

} // namespace ry
