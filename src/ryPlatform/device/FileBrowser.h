#pragma once

#include "ryPlatform/events/EventDispatcher.h"

#include <QString>

namespace ry {

/// The device's dialog for choosing a file to open.
class FileBrowser : public virtual EventDispatcher {
public:
    struct Filter {
        QString description; ///< What the dialog shows, such as "Pictures (JPEG, PNG, …)".
        QString patterns; ///< Such as "*.jpg;*.png". They match a name whatever its case.
    };

    /// Shows the dialog. It ends in `select` or `cancel`.
    virtual void browseForOpen(const Filter& filter) = 0;
    /// The native path of the chosen file, after `select`.
    virtual QString file() const = 0;
};

} // namespace ry
