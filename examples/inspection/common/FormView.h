#pragma once

#include "ryClasses/RyModuleView.h"

namespace inspection {

/// A scrolling screen of cards. Its columns stand side by side where there is room, and else below each other.
/// Text grows with the density, so on a small and dense screen the cards are scaled down until a row fits.
class FormView : public ry::RyModuleView {
public:
    FormView();

    ry::Group& addColumn();
    /// Returns the group for the card's rows.
    ry::Group& addCard(ry::Group& column, const QString& id, const QString& title);

protected:
    void layOut(QSizeF size) override;

private:
    ry::UIComponent* _scroller;
    ry::Group* _columns;
    std::optional<ry::Axis> _axis;
};

} // namespace inspection
