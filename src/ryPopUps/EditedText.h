#pragma once

#include <QString>

namespace ry {

/// A text and its selection, with the edits that on-screen keys make. None of them splits a surrogate pair.
struct EditedText {
    QString text;
    /// Where the selection began, and where the caret is.
    int anchor = 0;
    int active = 0;

    int low() const { return std::min(anchor, active); }
    int high() const { return std::max(anchor, active); }

    /// Keeps both ends within the text and off the middle of a character.
    void select(int newAnchor, int newActive);
    /// Replaces the selection and puts the caret behind what was inserted.
    void type(const QString& inserted);
    /// Removes the selection or, without one, the character before the caret.
    void deleteBackwards();
    /// The first goes from the anchor, the second from the active end.
    void moveLeft();
    void moveRight();

private:
    bool splitsCharacter(int position) const;
    int before(int position) const;
    int after(int position) const;
};

} // namespace ry
