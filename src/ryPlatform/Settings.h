#pragma once

#include <QString>

/// What an installation may set. Each value comes from the environment variable named here or, when that is unset, from
/// the CMake cache variable of the same name.
namespace ry::settings {

/// `QELVO_DEFAULT_DOMAIN`: what the domain dialog offers.
QString defaultDomain();
/// `QELVO_CA_FILE`: the path of a further root certificate (PEM), for a private server. May be empty.
QString caFile();
/// `QELVO_PUBLISHER_KEY`: the path of the public key (PEM) that packages must be signed for.
QString publisherKey();

} // namespace ry::settings
