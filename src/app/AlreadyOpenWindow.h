#pragma once

#include "app/ShellWindow.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryCore/uiManager/UIController.h"

namespace ry {

/// What a second copy of the program shows while the first one holds the storage: a small window that says so, in the
/// language of the system, and ends the program when the user has read it. It reads and writes nothing of the storage.
class AlreadyOpenWindow : public ShellWindow {
public:
    AlreadyOpenWindow();

private:
    void tell();

    UIController _uiController{regions(), *popUpContainer};
    PopUpOpener _notice;
};

} // namespace ry
