#pragma once

#include "ryComponents/images/RyIconImage.h"
#include "ryComponents/lists/RyItemRendererBase.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

/// One cell of a table row. Its label is translated while the style `translation` is set on it; in the header it also
/// carries its column's sort arrow.
///
/// Its skin reports a tap by a bubbling `Event::SELECT` or `OPEN_INFO`.
class RyItemRendererDataListCell : public RyItemRendererBase {
public:
    /// The text needs another width. It bubbles.
    static constexpr EventType<Event> CELL_TEXT_SIZE_CHANGED{"cellTextSizeChanged"};
    static constexpr EventType<Event> OPEN_INFO{"openInfo"};

    SkinPart<RyLabel> labelText{this, "labelText"};
    SkinPart<RyIconImage> sortDirectionArrow{this, "sortDirectionArrow"};

    RyItemRendererDataListCell();

    /// Translates and formats the text again even when it is the same.
    void setLabel(const QString& label) override;
    /// What shows of a timestamp while the label is translated.
    void setDateParserDayVisible(bool visible);
    void setDateParserTimeVisible(bool visible);

    /// What a tap on this header cell sorts by; empty when it does not sort.
    const QString& dataSortField() const { return _dataSortField; }
    void setDataSortField(const QString& field);
    /// Whether the table is sorted by this column.
    bool currentSort() const { return _currentSort; }
    void setCurrentSort(bool current);
    /// True stands for "DESC" and leaves the arrow unturned; false stands for "ASC".
    bool increaseSort() const { return _increaseSort; }
    void setIncreaseSort(bool increase);

    void setDynamicSkin(const QString& name) { setStyle(Style::dynamicSkin, name); }

    /// Sets the minimum width to what the label needs. With a cause, it then dispatches `CELL_TEXT_SIZE_CHANGED`.
    void calcualteMinWidth(const Event* cause = nullptr);

protected:
    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;
    void styleSet(const StyleId& style) override;

private:
    void applyDateFlags();
    void applyTranslation();
    void updateArrow();

    QString _dataSortField;
    bool _currentSort = false;
    bool _increaseSort = true;
    bool _dayVisible = false;
    bool _timeVisible = false;
};

} // namespace ry
