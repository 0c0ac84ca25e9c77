#pragma once

#include "program/driver/Program.h"

/// The steps that every use of the inspection example begins with.
namespace ry::test {

/// The view of the example's first module.
inline const Program::Path firstScreen{"mainContainer", "vehicle"};

/// Replaces the text of an input field by typing in the keyboard dialog.
void enterText(Program& app, const Program::Path& field, const QString& text);
void enterDomain(Program& app, const QString& domain);
/// Expects just this error, whose words are translated into the app's language as the dialog translates them: a
/// translation key, or lines of keys and names.
void dismissError(Program& app, const QString& message, const QString& language = "en_US");
void agreeToStartOffline(Program& app, const QString& language = "en_US");
/// Waits until the modules of all three regions are built, and expects no dialog.
void waitForModules(Program& app);

/// Makes a whole first start against the server, and quits.
void install(const QString& domain);

} // namespace ry::test
