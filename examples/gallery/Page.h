#pragma once

#include "Section.h"
#include "ryComponents/text/RyLabel.h"
#include "ryComponents/theming/Panel.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/layout/TileGroup.h"
#include "ryToolkit/layout/VGroup.h"

namespace ry {
class IDataController;
class IUIController;
} // namespace ry

namespace ry::gallery {

/// One topic on a page: a title, a line of explanation and the samples.
class Card : public Panel {
public:
    Card(const QString& title, const QString& note);

    /// Adds a control with a caption below it, next to the samples before it. The settings are those of `add`.
    template<typename T>
    T* sample(const QString& caption, const auto&... settings)
    {
        return addTile(caption).add<T>(settings...);
    }

    /// Adds a control that takes a row of its own.
    template<typename T>
    T* row(const auto&... settings)
    {
        _tiles = nullptr;
        return _column->add<T>(With::fullWidth, settings...);
    }

private:
    Group& addTile(const QString& caption);

    VGroup* _column;
    TileGroup* _tiles = nullptr;
};

/// What a section fills with cards.
class Page : public VGroup {
public:
    Page(IDataController& dataController, IUIController& uiController);

    Card& card(const QString& title, const QString& note);

    /// For form fields and dialogs.
    IDataController& dataController;
    IUIController& uiController;
};

} // namespace ry::gallery
