#pragma once

#include <QString>

/// Lets any text serve as the name of an element or attribute. In markup, a character that a name cannot hold is
/// written as its code between "_x" and "_", and the empty name as "_x_". Only a name that comes to thousands of
/// characters is cut short.
namespace ry::xmlNames {

QString escape(const QString& name);
QString unescape(QStringView written);

} // namespace ry::xmlNames
