#pragma once

#include <QString>

/// Which language the shell speaks. The user's choice outlives the run, so that the next start speaks it from its first
/// screen on, before any structure has been read.
namespace ry::languageChoice {

/// The file in the storage directory that keeps the choice.
inline constexpr QLatin1String fileName("chosenLanguage.xml");

/// The locale that the user chose last; empty when there is none.
QString remembered();
/// Keeps the locale for later runs. A failure is only traced: it costs the next start the choice, not this run.
void remember(const QString& locale);

/// The first of these for which a language pack is at hand, stored or carried: the user's last choice, the given
/// default, the system's language where the application carries a pack for it; and else the first locale.
QString toSpeak(const QString& defaultLocale);

} // namespace ry::languageChoice
