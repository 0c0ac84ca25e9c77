#pragma once

#include "Section.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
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

    /// Adds a button that opens a dialog. The dialog gets a screenshot of its own, under the button's label.
    void addOpener(Card& card, const QString& label, const QString& caption, std::function<void(PopUpOpener&)> open);
    /// What the buttons do, by their labels.
    const std::map<QString, std::function<void()>>& openers() const { return _openers; }

    /// For form fields and dialogs.
    IDataController& dataController;
    IUIController& uiController;

private:
    PopUpOpener _opener;
    std::map<QString, std::function<void()>> _openers;
};

} // namespace ry::gallery
