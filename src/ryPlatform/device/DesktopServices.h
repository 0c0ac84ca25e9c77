#pragma once

class QByteArray;
class QObject;

namespace ry {

/// Makes an object of a QML module, which is thereby loaded on first use and not at launch. The parent owns it. Null,
/// with a trace, when the module is not installed.
QObject* createDesktopService(const QByteArray& module, const QByteArray& type, QObject* parent);

} // namespace ry
