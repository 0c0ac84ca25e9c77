#pragma once

#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryPopUps/RyPopUpKeyboard.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

namespace ry::test {

/// A shell, and a user who knows the on-screen keys.
class Forms : public ::testing::Test {
protected:
    /// Adds a field over the node `form.<name>`, which is made with the value.
    template<typename Field = RyDCInput>
    Field* add(const QString& name, const QString& value, const char* structure = "<f editable='true'/>",
               const auto&... settings)
    {
        return shell.addField<Field>(shell.node(name, value), *XML::parse(structure), settings...);
    }

    QString valueOf(const QString& name) { return shell.node(name).text(); }

    /// Clicks keys of the front dialog, given as a script: a character stands for the key that shows it, and a word in
    /// braces for a named key, so "a{Delete}{Close}" clicks "a", `buttonDelete` and `buttonClose`.
    void keys(const QString& script);
    /// What the character keys of the front dialog show, in order.
    QString keyLabels();
    /// Opens the field's dialog, runs the script on it and accepts.
    void enter(const RyDCInput* field, const QString& script);

    ScriptedDevice device;
    Shell shell;
};

} // namespace ry::test
