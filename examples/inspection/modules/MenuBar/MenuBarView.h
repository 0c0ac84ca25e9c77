#pragma once

#include "ryClasses/RyModuleView.h"

#include <tuple>

namespace ry {
class RyButton;
class RyLabel;
} // namespace ry

namespace inspection {

/// The title, a tab for each screen and some tools. Where they do not fit in one row, the tabs get a row of their own,
/// and then give up their labels and the title, whatever the language. A phone on its side keeps one row.
class MenuBarView : public ry::RyModuleView {
public:
    MenuBarView();

    void setTitle(const QString& title);
    ry::RyButton& addTab(const QString& id, const QString& icon, const QString& label);
    ry::RyButton& addTool(const QString& id, const QString& icon);

protected:
    void layOut(QSizeF size) override;

private:
    struct Arrangement {
        bool oneRow;
        bool labels;
        bool title;
        bool operator==(const Arrangement&) const = default;
    };
    /// What the choice was made for: the bar's width, whether the screen is low, and the font size.
    using Room = std::tuple<qreal, bool, qreal>;

    ry::RyButton& addButton(ry::Group& row, const QString& id, const QString& icon);
    bool fits(qreal width) const;
    void arrange(const Arrangement& arrangement, qreal width);

    ry::Group* _rows;
    ry::Group* _top;
    ry::RyLabel* _title;
    ry::Group* _middle;
    ry::Group* _tabs;
    ry::Group* _tools;
    std::optional<Arrangement> _arranged; ///< What the bar shows now.
    std::size_t _choice = 0; ///< Of the arrangements for the room, the richest that may fit.
    std::optional<Room> _room;
};

} // namespace inspection
