#pragma once

#include "ryToolkit/display/UIComponent.h"
#include "ryToolkit/text/TextFormat.h"

namespace ry {

class RectangleItem;
class TextItem;

/// Plain text in one format.
///
/// It asks for the width of its text and wraps when it is given less, unless `lineBreak` is `Explicit`. With
/// `maxDisplayedLines` above 0 it shows no more lines than that, or than fit, and ends a cut text with an ellipsis. It
/// also reads `color`, `textAlign`, `verticalAlign`, the padding and, while it is set, `backgroundColor` with
/// `backgroundAlpha`. An empty label is one line high.
class Label : public UIComponent {
public:
    Label();
    ~Label() override;

    const QString& text() const { return _text; }
    virtual void setText(const QString& text);

    /// The lines that show at the present size.
    QStringList displayedLines() const;

protected:
    void measure() override;
    void layOut(QSizeF size) override;
    void draw(const Surface& surface) override;
    void styleChanged(const StyleChange& change) override;

private:
    qreal textWidth() const;
    QStringList linesAt(qreal width, int maxLines) const;
    qreal heightAt(qreal width) const;
    void drawBackground(const Surface& surface);
    void drawText(const Surface& surface);

    QString _text;
    mutable std::optional<qreal> _textWidth;
    Length _wrapWidth; ///< The width at which a layout last made the text wrap.
    std::unique_ptr<RectangleItem> _background;
    std::unique_ptr<TextItem> _leaf;
};

} // namespace ry
