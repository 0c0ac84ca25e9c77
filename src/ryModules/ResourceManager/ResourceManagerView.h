#pragma once

#include "ryClasses/RyModuleView.h"

namespace ry {

class RyButton;
class RyDCInput;
class RyLabel;
class RyTextArea;
class VGroup;

/// Shows the progress of the start-up, and serves as the maintenance view afterwards.
class ResourceManagerView : public RyModuleView {
public:
    ResourceManagerView();

    /// Holds the maintenance controls. It is hidden until the start-up has ended.
    VGroup* const mainGroup;

    /// Ends an update that is on its way and starts what is stored. It stands over the loading indicator, hidden until
    /// it is offered, and breaks its label into lines rather than grow wider than the view.
    RyButton* const buttonStartStored;
    void offerStoredStart(bool offered);

    RyButton* buttonReturn = nullptr;
    RyButton* buttonEdit = nullptr;
    RyButton* buttonSave = nullptr;
    RyButton* buttonDataLayer = nullptr;
    RyButton* buttonReset = nullptr;
    /// Names what the text area shows.
    RyLabel* fileNameLabel = nullptr;
    RyTextArea* inputArea = nullptr;

    /// Nothing stands behind these three, so their row is hidden.
    RyDCInput* seachInput = nullptr;
    RyButton* seachButtonPerv = nullptr;
    RyButton* seachButtonNext = nullptr;

protected:
    void createChildren() override;
    void layOut(QSizeF size) override;

private:
    void addToolbar();
    void addSearchRow();

    Group* _toolbar = nullptr;
};

} // namespace ry
