#pragma once

#include <QString>

namespace ry {

QFunctionPointer resolvePlugIn(const QString& plugIn, const char* entry);

/// The entry of a plug-in that lies beside this library, such as "QelvoCamera", which loads it. A plug-in holds what
/// no launch should pay for, since its libraries load only with it. Null, with a trace, when the plug-in or the entry
/// is missing.
template<typename Entry>
Entry* plugInEntry(const QString& plugIn, const char* entry)
{
    return reinterpret_cast<Entry*>(resolvePlugIn(plugIn, entry));
}

} // namespace ry
