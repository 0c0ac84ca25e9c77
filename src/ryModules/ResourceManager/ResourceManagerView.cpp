/*
 * Builds the controls of the start-up and maintenance screen and fits them to the width at hand;
 * what the buttons do is attached by the controllers. The constructor stacks toolbar, search row,
 * file name and text area in one group and lays the start button over it as a sibling. Once the
 * base class has created its children, the order of that button and the loading indicator is
 * settled. Each layout pass then chooses between one and two toolbar rows and scales the toolbar
 * if needed.
 */
#include "ryModules/ResourceManager/ResourceManagerView.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryToolkit/layout/HGroup.h"
#include "ryToolkit/layout/VGroup.h"

namespace ry {

namespace {

constexpr qreal margin = 12;
constexpr qreal buttonGap = 8;
constexpr qreal buttonHeight = 48;
constexpr qreal buttonFontSize = 24; ///< In theme units.
constexpr qreal belowProgressBar = 120;
constexpr int maxLabelLines = 3;

// In two rows, each group of buttons is stretched to the toolbar's width. In one row, the
// percentages given to the groups divide it.
std::unique_ptr<Layout> toolbarLayout(Axis axis)
{
    auto layout = std::make_unique<LinearLayout>(axis, buttonGap);
    if (axis == Axis::Vertical)
        layout->horizontalAlign = HorizontalAlign::Justify;
    return layout;
}

// Each button asks for the full width, so those in one group share it evenly. The label is a
// translation key.
RyButton* addButton(Group& row, const QString& id, const QString& label, const QString& icon)
{
    return row.add<RyButton>(id, With::fullWidth, With::label(label), Style::translation(true),
                             Style::dynamicIcon(icon));
}

} // namespace

// The members are initialised in the order of their declaration, so the group is added first and
// the button lies above it.
ResourceManagerView::ResourceManagerView()
    : mainGroup(add<VGroup>("mainGroup", With::edges(0), With::minWidth(0), With::padding(margin), With::gap(margin)))
    , buttonStartStored(add<RyButton>("buttonStartStored", With::horizontalCenter(0),
                                      With::verticalCenter(belowProgressBar), With::minHeight(buttonHeight),
                                      With::label("START_STORED_VERSION"), With::shown(false), Style::translation(true),
                                      Style::maxDisplayedLines(maxLabelLines), Style::dynamicFontSize(buttonFontSize)))
{
    addToolbar();
    addSearchRow();
    fileNameLabel = mainGroup->add<RyLabel>("fileNameLabel", With::fullWidth, With::padding(buttonGap),
                                            Style::dynamicColor("panelColorFont"),
                                            Style::dynamicBackgroundColor("panelColorBackground"));
    inputArea = mainGroup->add<RyTextArea>("inputArea", With::fullSize);
}

void ResourceManagerView::addToolbar()
{
    _toolbar = mainGroup->add<Group>(With::fullWidth, With::minWidth(0), Style::dynamicFontSize(buttonFontSize));
    _toolbar->setLayout(toolbarLayout(Axis::Horizontal));

    // Three of the five buttons stand here and two in the next group, so 60 and 40 percent give
    // each about a fifth of the row.
    auto* files = _toolbar->add<HGroup>(With::percentWidth(60), With::gap(buttonGap));
    buttonEdit = addButton(*files, "buttonEdit", "EDIT_FILE", "PopUp_ImageSelection_Folder");
    buttonSave = addButton(*files, "buttonSave", "SAVE_FILE", "UI_Save");
    buttonDataLayer = addButton(*files, "buttonDataLayer", "DATALAYER", "UI_Info");
    auto* waysOut = _toolbar->add<HGroup>(With::percentWidth(40), With::gap(buttonGap));
    buttonReset = addButton(*waysOut, "buttonReset", "RESET_APP", "UI_Delete");
    buttonReturn = addButton(*waysOut, "buttonReturn", "RETURN_TO_MODULE", "UI_Return");
}

void ResourceManagerView::addSearchRow()
{
    auto* row = mainGroup->add<HGroup>(With::fullWidth, With::shown(false));
    seachInput = row->add<RyDCInput>("seachInput", With::fullWidth, Style::dynamicIcon("UI_Search"));
    seachButtonPerv = row->add<RyButton>("seachButtonPerv", Style::dynamicIcon("ScrollBar_Arrow"));
    seachButtonNext = row->add<RyButton>("seachButtonNext", Style::dynamicIcon("ComboBox_Arrow"));
}

void ResourceManagerView::createChildren()
{
    // A higher index lies further up. The two are swapped only if the indicator is above the
    // button, so an order that is already right is not turned round.
    RyModuleView::createChildren();
    // The indicator keeps the pointer from all that lies below it.
    if (elementIndex(loadingIndicator()) > elementIndex(buttonStartStored))
        swapElements(buttonStartStored, loadingIndicator());
}

void ResourceManagerView::offerStoredStart(bool offered)
{
    buttonStartStored->setShown(offered);
    // The indicator blurs what lies beside it, and this is to be read.
    buttonStartStored->setFilter({});
}

void ResourceManagerView::layOut(QSizeF size)
{
    // A label longer than the screen is wide takes more lines, so the view keeps the screen's width.
    buttonStartStored->setMaxWidth(std::max(size.width() - 2 * margin, 0.0));

    // A view that is too narrow for all five labels has two rows, and scales these down if even three do not fit.
    RyButton* const buttons[] = {buttonEdit, buttonSave, buttonDataLayer, buttonReset, buttonReturn};
    // The widest button sets the place for all, as they share their row evenly. The gap is counted
    // once for each.
    qreal place = 0;
    for (const RyButton* button : buttons)
        place = std::max(place, button->measuredSize().width() + buttonGap);
    const qreal room = size.width() - 2 * margin;
    // With a width of 384, the room is 360. If the widest button measures 142, a place is 150 and
    // three need 450, so the scale is 360 / 450 = 0.8. The height is then set to 48 / 0.8 = 60,
    // which the scale brings back to 48 on the screen.
    _toolbar->setScale(std::min(room / (3 * place), 1.0));
    for (RyButton* button : buttons)
        button->setHeight(buttonHeight / _toolbar->scale());

    // In that example five places need 750, so there are two rows; from 450 up to just under 750
    // there are two rows at full size. The layout is replaced only when the direction changes. The
    // cast holds because the toolbar gets its layouts from `toolbarLayout` alone.
    const Axis axis = room < 5 * place ? Axis::Vertical : Axis::Horizontal;
    if (static_cast<const LinearLayout*>(_toolbar->layout())->axis != axis)
        _toolbar->setLayout(toolbarLayout(axis));
    // The base class comes last, so that it works with the width limit, scale, heights and
    // direction set above.
    RyModuleView::layOut(size);
}

} // namespace ry
