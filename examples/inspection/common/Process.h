#pragma once

#include <QString>

namespace ry {
class IDataController;
class IUIController;
} // namespace ry

/// The inspection that is under way: a folder with the process file, which mirrors the data layer, and the photos.
namespace inspection::process {

/// The native path of the process file.
QString file();

/// Brings what the last run left in the process file back into the data layer, and turns saving on. Every module that
/// keeps values calls this before it touches its node. The first call restores the nodes of all modules, since the
/// packages load in no fixed order and the first save replaces the whole file. Later calls do nothing.
///
/// Afterwards `$process.folder$` is the URL of the folder.
void resume(ry::IDataController& data, ry::IUIController& ui);

/// Writes the file now; by itself the data layer does not when a value is only corrected. A failure is shown.
bool save(ry::IDataController& data, ry::IUIController& ui);

} // namespace inspection::process
