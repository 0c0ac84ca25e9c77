#pragma once

#include <QJsonArray>
#include <QStringList>

namespace ry {
class Stage;
}

/// What a user sees on a stage and in the dialogs that Qt itself lays over it. Paths are those of `test::Program`.
namespace ry::probe {

bool isOnScreen(Stage& stage, const QStringList& path);

/// An object for each component that the path leads to. It has its "texts" and its "box" on the screen, and says how to
/// get at it: "reachable" when a click on its centre would hit it, or where to turn the "wheel" by how many "notches".
QJsonArray describeAll(Stage& stage, const QStringList& path);

/// The visible tree, a line for each element that has an id or a text.
QString outline(Stage& stage);

} // namespace ry::probe
