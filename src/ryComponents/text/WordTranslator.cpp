/*
 * Splits a raw text into words, replaces those that have a translation or hold a timestamp, and
 * joins them again with their own separators. A change of language only calls the owner back,
 * which writes its raw text and so returns to `display`.
 */
#include "ryComponents/text/WordTranslator.h"

#include "ryCommonLibrary/tools/RyDateParser.h"
#include "ryPlatform/translation/TranslationManager.h"

namespace ry {

namespace {

QString translated(const QString& word, bool dayVisible, bool timeVisible)
{
    // A translation goes before a date, and an empty one counts as none.
    const auto text = TranslationManager::instance().getString(TranslationManager::shellBundle, word);
    if (text && !text->isEmpty())
        return *text;
    return word.contains(RyDateParser::dateExp()) ? RyDateParser::parseDate(word, dayVisible, timeVisible) : word;
}

} // namespace

WordTranslator::WordTranslator(std::function<void()> retranslate)
    : _retranslate(std::move(retranslate))
{
}

void WordTranslator::setOn(bool on)
{
    _isOn = on;
    // Dropped first, so that switching on twice does not leave two listeners.
    release();
    if (!on)
        return;
    TranslationManager::instance().addEventListener(Event::CHANGE, this, [this] { _retranslate(); });
    _retranslate();
}

QString WordTranslator::display(const QString& rawText, bool dayVisible, bool timeVisible) const
{
    if (!_isOn && !rawText.startsWith(u' '))
        return rawText;

    // Words end at spaces and at line breaks, so that a key may begin a line.
    QString shown;
    qsizetype wordStart = 0;
    // Runs one past the end to close the last word: "a b" has ends at 1 and 3.
    for (qsizetype index = 0; index <= rawText.size(); ++index) {
        const bool ends = index == rawText.size() || rawText[index] == u' ' || rawText[index] == u'\n';
        if (!ends)
            continue;
        const QString word = rawText.mid(wordStart, index - wordStart);
        shown += _isOn ? translated(word, dayVisible, timeVisible) : word;
        // Spaces are dropped only while nothing is shown yet: with translation off, "  ab  c"
        // becomes "ab  c".
        if (index < rawText.size() && !(shown.isEmpty() && rawText[index] == u' '))
            shown += rawText[index];
        wordStart = index + 1;
    }
    return shown;
}

} // namespace ry
