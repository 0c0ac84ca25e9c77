/*
 * Turns a script of keys into clicks on whichever dialog is in front. Each step looks up the
 * dialog and its button anew, by id for a word in braces and by label for a character, because a
 * click may change both. Character keys are recognized by their empty id.
 */
#include "Forms.h"

#include <QRegularExpression>

namespace ry::test {

namespace {

void collectCharacterKeys(const DisplayObject& container, std::vector<RyButton*>& keys)
{
    // Searches inside containers but not inside buttons, and leaves out buttons with an id.
    for (DisplayObject* element : container.elements()) {
        if (auto* key = dynamic_cast<RyButton*>(element); !key)
            collectCharacterKeys(*element, keys);
        else if (key->id().isEmpty())
            keys.push_back(key);
    }
}

std::vector<RyButton*> characterKeys(const RyPopUp& dialog)
{
    std::vector<RyButton*> keys;
    collectCharacterKeys(*dialog.innerGroup, keys);
    return keys;
}

DisplayObject* keyShowing(const RyPopUp& dialog, const QString& character)
{
    const auto keys = characterKeys(dialog);
    const auto found = std::ranges::find(keys, character, &RyButton::label);
    return found == keys.end() ? nullptr : *found;
}

} // namespace

void Forms::keys(const QString& script)
{
    // Tries the braces first, so "{Left}@" gives two steps. An emoji matches as one character.
    static const QRegularExpression step(R"(\{(\w+)\}|.)");
    for (const auto& match : step.globalMatch(script)) {
        const RyPopUp* dialog = shell.front();
        ASSERT_TRUE(dialog) << "No dialog is open";
        const DisplayObject* key = match.hasCaptured(1) ? dialog->findElement("button" + match.captured(1))
                                                        : keyShowing(*dialog, match.captured());
        // A failed assertion leaves only keys(); the calling test goes on.
        ASSERT_TRUE(key && key->isOnScreen()) << "There is no key " << qPrintable(match.captured());
        shell.click(key);
    }
}

QString Forms::keyLabels()
{
    QString labels;
    for (const RyButton* key : characterKeys(*shell.front()))
        labels += key->label();
    return labels;
}

void Forms::enter(const RyDCInput* field, const QString& script)
{
    shell.click(field->itemInput);
    keys(script + "{Close}");
}

} // namespace ry::test
