/*
 * Looks the environment up anew at each call; a variable set to nothing still overrides the
 * built-in value.
 */
#include "ryPlatform/Settings.h"

namespace ry::settings {

QString defaultDomain()
{
    return qEnvironmentVariable("QELVO_DEFAULT_DOMAIN", QELVO_DEFAULT_DOMAIN);
}

QString caFile()
{
    return qEnvironmentVariable("QELVO_CA_FILE", QELVO_CA_FILE);
}

QString publisherKey()
{
    return qEnvironmentVariable("QELVO_PUBLISHER_KEY", QELVO_PUBLISHER_KEY);
}

} // namespace ry::settings
