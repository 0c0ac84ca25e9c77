#pragma once

#include "ryPlatform/threads/MessageChannel.h"
#include "ryPlatform/threads/SharedProperties.h"

/// The names by which the main side and a worker program talk.
///
/// The main side shares each argument as "property0", "property1" and so on, sends that name, and then sends `start`.
/// The program may share results in the same way under names that begin with `output`. It ends with `ready`, or shares
/// a text as `error`, the failure's remedy, if any, as `remedy` and its code as `errorCode`, and sends `error`.
namespace ry::protocol {

/// The shared property that holds the channel to the worker.
inline constexpr QLatin1String input("input");
/// The shared property that holds the channel from the worker.
inline constexpr QLatin1String output("output");

inline constexpr QLatin1String property("property");
inline constexpr QLatin1String start("start");
inline constexpr QLatin1String ready("ready");
inline constexpr QLatin1String error("error");
inline constexpr QLatin1String remedy("remedy");
inline constexpr QLatin1String errorCode("errorCode");

/// Null when no channel is shared under that name.
inline std::shared_ptr<MessageChannel> channel(const SharedProperties& properties, const QString& name)
{
    return properties.get(name).value<std::shared_ptr<MessageChannel>>();
}

} // namespace ry::protocol
