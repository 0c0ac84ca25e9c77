/*
 * Applies the edits of on-screen keys to a text and its selection. Each edit ends in `select`,
 * which brings both ends back into the text, so the steps before it may overshoot.
 */
#include "ryPopUps/EditedText.h"

#include <algorithm>

namespace ry {

bool EditedText::splitsCharacter(int position) const
{
    return position > 0 && position < text.size() && text[position].isLowSurrogate()
        && text[position - 1].isHighSurrogate();
}

int EditedText::before(int position) const
{
    // In "a" followed by a surrogate pair, position 3 goes back to 1, not 2.
    return std::max(position - (splitsCharacter(position - 1) ? 2 : 1), 0);
}

int EditedText::after(int position) const
{
    // May pass the end of the text; `select` clamps it.
    return position + (splitsCharacter(position + 1) ? 2 : 1);
}

void EditedText::select(int newAnchor, int newActive)
{
    const auto settle = [this](int position) {
        position = std::clamp(position, 0, static_cast<int>(text.size()));
        // Moves behind the pair.
        return splitsCharacter(position) ? position + 1 : position;
    };
    anchor = settle(newAnchor);
    active = settle(newActive);
}

void EditedText::type(const QString& inserted)
{
    const int caret = low() + static_cast<int>(inserted.size());
    text.replace(low(), high() - low(), inserted);
    select(caret, caret);
}

void EditedText::deleteBackwards()
{
    // Without a selection, the character before the caret becomes one, which `type` then replaces
    // with nothing.
    if (anchor == active)
        anchor = before(anchor);
    type({});
}

void EditedText::moveLeft()
{
    select(before(anchor), before(anchor));
}

void EditedText::moveRight()
{
    select(after(active), after(active));
}

} // namespace ry
