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

/// Reads the process file, copies its values into the nodes of all modules, and only then turns saving on, which writes
/// the whole data layer into the file at once. Every module that keeps values calls this before it touches its node;
/// the first call does it for all, since the packages load in no fixed order. Later calls do nothing. A file that
/// cannot be read is shown as an error and put aside with its photos, never written over.
///
/// Afterwards `$process.folder$` is the URL of the folder.
void resume(ry::IDataController& data, ry::IUIController& ui);

/// Writes the file now; by itself the data layer does not when a value is only corrected. A failure is shown.
bool save(ry::IDataController& data, ry::IUIController& ui);

} // namespace inspection::process
