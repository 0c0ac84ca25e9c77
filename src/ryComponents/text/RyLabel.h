#pragma once

#include "ryComponents/text/WordTranslator.h"
#include "ryComponents/theming/Themed.h"
#include "ryToolkit/text/Label.h"
#include "ryToolkit/text/TextFormat.h"

namespace ry {

/// The themed label. With the style `translation` set on the label itself, not merely inherited, it shows its text
/// translated word by word and follows the language.
///
/// While `textWarp` is off it keeps its minimum width at that of its text, and dispatches `change` whenever it has
/// worked that out anew.
class RyLabel : public Themed<Label> {
public:
    RyLabel();

    /// Takes the raw text; `text` then gives what is shown.
    void setText(const QString& text) override;
    /// The text as it was last written.
    const QString& rootText() const { return _rootText; }

    /// How a timestamp shows while translation is on. These three take effect with the next text.
    bool dateParserDayVisible() const { return _dateParserDayVisible; }
    void setDateParserDayVisible(bool visible) { _dateParserDayVisible = visible; }
    bool dateParserTimeVisible() const { return _dateParserTimeVisible; }
    void setDateParserTimeVisible(bool visible) { _dateParserTimeVisible = visible; }
    bool textWarp() const { return _textWarp; }
    void setTextWarp(bool wraps) { _textWarp = wraps; }

    /// The format that the minimum width is measured with.
    TextFormat getTextFormat() const;
    /// Of these raw texts, the one that would be widest on one line, translated and formatted as the label's own; the
    /// first of equals, and "" for none.
    QString widestOf(const QStringList& rawTexts) const;

    void destroy() override;

protected:
    void styleSet(const StyleId& style) override;
    void styleChanged(const StyleChange& change) override;
    void commitProperties() override;

private:
    qreal widthOnOneLine(const QString& shownText) const;
    void updateMinWidth();

    QString _rootText;
    WordTranslator _translator;
    bool _dateParserDayVisible = false;
    bool _dateParserTimeVisible = false;
    bool _textWarp = true;
};

} // namespace ry
