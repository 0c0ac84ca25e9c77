#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/FormRowSkin.h"

namespace ry {

class TextField;

/// A row with its label in the left half and its editor in the right one, or over its whole width while there is no
/// label to show. The read-only value takes the editor's place. An editor that cannot show its text in half the row
/// takes room from the label, which then wraps, down to the label's longest word; where even that is too little, the
/// label stands over the editor.
///
/// The row places its parts itself and ignores edge distances: those would depend on the width, and so feed back into
/// the width that the row asks for.
class SplitRowSkin : public FormRowSkin {
public:
    explicit SplitRowSkin(State initialState = State::enabled);

protected:
    /// Adds an element that fills the editor's box. The row is as high as the highest of these and its label.
    template<typename T>
    T* addEditor(const auto&... settings)
    {
        T* editor = add<T>(settings...);
        _editors.push_back(editor);
        return editor;
    }

    /// How far the editor's box ends from the right edge; the right padding unless overridden.
    virtual qreal editorInset(QSizeF size) const;
    /// The width that the editor's box needs to show its text whole; 0 for an editor that wraps or scrolls.
    virtual qreal editorNeed() const { return 0; }
    /// What a one-line field needs for its whole text, within its frame and padding.
    static qreal widthToShowText(const TextField& field);
    /// The square of the editor's height that stands at the right padding, or the given number of squares before it.
    QRectF squareAtEnd(QSizeF size, int squaresBefore = 0) const;

    void measure() override;
    void placeParts(QSizeF size) override;

private:
    bool showsLabel() const;
    /// The room that the label takes at least beside the editor, its left padding and the gap included.
    qreal labelLeast() const;
    /// Where the editor's box begins in a row that gives the label its half.
    qreal middleStart(QSizeF size) const;
    /// Where the editor's box begins at the latest, so that it shows its text whole.
    qreal latestStart(QSizeF size) const;
    bool needsStacking(QSizeF size) const;
    /// Where the editor's box begins while the label shows beside it.
    qreal editorStart(QSizeF size) const;
    qreal labelHeight() const;
    QSizeF editorSize() const;
    /// The row within its padding, less the height that only the label needs.
    QRectF editorBand(QSizeF size) const;

    Elements _editors;
    bool _isStacked = false; ///< As the last layout found.
};

} // namespace ry
