#pragma once

#include "ryClasses/RyModuleView.h"

namespace ry {
class RyButton;
class RyLabel;
} // namespace ry

namespace inspection {

/// The title, a tab for each screen and some tools. On a narrow screen the tabs get a row of their own, and
/// on a very narrow one they show only their icons.
class MenuBarView : public ry::RyModuleView {
public:
    MenuBarView();

    void setTitle(const QString& title);
    ry::RyButton& addTab(const QString& id, const QString& icon, const QString& label);
    ry::RyButton& addTool(const QString& id, const QString& icon);

protected:
    void layOut(QSizeF size) override;

private:
    ry::RyButton& addButton(ry::Group& row, const QString& id, const QString& icon);

    ry::Group* _rows;
    ry::RyLabel* _title;
    ry::Group* _middle;
    ry::Group* _tabs;
    ry::Group* _tools;
};

} // namespace inspection
