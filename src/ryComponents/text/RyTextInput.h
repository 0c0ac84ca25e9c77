#pragma once

#include "ryComponents/text/ThemedTextField.h"
#include "ryComponents/text/WordTranslator.h"

namespace ry {

/// The themed text field of one line. It never lets the on-screen keyboard open.
///
/// With the style `translation` set on the input itself it shows its text translated word by word, as a label does.
/// Otherwise it shows its text exactly as it is.
class RyTextInput : public ThemedTextField<TextInput> {
public:
    RyTextInput();

    /// Takes the raw text and dispatches a `PropertyChangeEvent` for "text". Writing the very text that is shown does
    /// nothing at all.
    void setText(const QString& text) override;
    /// The text as code last wrote it. Typing does not change it.
    const QString& rootText() const { return _rootText; }

    /// How a timestamp shows while translation is on. Both take effect with the next text.
    bool dateParserDayVisible() const { return _dateParserDayVisible; }
    void setDateParserDayVisible(bool visible) { _dateParserDayVisible = visible; }
    bool dateParserTimeVisible() const { return _dateParserTimeVisible; }
    void setDateParserTimeVisible(bool visible) { _dateParserTimeVisible = visible; }

    void destroy() override;

protected:
    void styleSet(const StyleId& style) override;

private:
    QString _rootText;
    WordTranslator _translator;
    bool _dateParserDayVisible = false;
    bool _dateParserTimeVisible = false;
};

} // namespace ry
