#include "ryComponents/text/RyTextInput.h"

#include "ryCommonLibrary/tools/RyDateParser.h"

namespace ry {

RyTextInput::RyTextInput()
    : ThemedTextField("RyTextInputSkin")
    , _translator([this] { setText(_rootText); })
{
    setStyle(Style::translation, false);
    suppressSoftKeyboard();
}

void RyTextInput::setText(const QString& text)
{
    const QString shownBefore = this->text();
    if (text == shownBefore)
        return;
    _rootText = text;
    // Form fields store what their input shows, so an untranslated text must keep even its leading blanks.
    TextInput::setText(_translator.isOn() ? _translator.display(text, _dateParserDayVisible, _dateParserTimeVisible)
                                          : text);
    dispatchPropertyChange("text", shownBefore, _rootText);
}

void RyTextInput::destroy()
{
    ThemedTextField::destroy();
    _translator.release();
}

void RyTextInput::styleSet(const StyleId& style)
{
    ThemedTextField::styleSet(style);
    if (style != Style::translation)
        return;
    _translator.setOn(ownStyle(Style::translation).value_or(false));
    // A timestamp that was written before translation came on still shows raw, which makes writing it again a no-op.
    if (_translator.isOn() && text() == _rootText && _rootText.contains(RyDateParser::dateExp()))
        TextInput::setText(RyDateParser::parseDate(_rootText, _dateParserDayVisible, _dateParserTimeVisible));
}

} // namespace ry
