#pragma once

#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryCommonLibrary/tools/RowObject.h"

namespace ry {

class IDataController;
class ResourceManagerView;

/// Gives the maintenance view its behaviour: editing the text files of the storage directory, showing the data layer,
/// going back, and resetting the installation. It must not outlive the view or the controllers.
class ResourceManagerUIController : public virtual Trackable {
public:
    ResourceManagerUIController(ResourceManagerView& view, IUIController& uiController,
                                IDataController& dataController);

private:
    void showFiles(const QString& folder);
    void openEntry(const RowObject& row);
    void openFile(const QString& path);
    void saveFile();
    void showDataLayer();
    void showText(const QString& text, const QString& path);
    void returnToModule();
    void askToReset();
    void reset();

    ResourceManagerView& _view;
    IUIController& _uiController;
    IDataController& _dataController;
    PopUpOpener _dialog;
    QString _openedFile; ///< Where the text in the text area came from; empty when that is no file.
};

} // namespace ry
