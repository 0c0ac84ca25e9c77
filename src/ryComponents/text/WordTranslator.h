#pragma once

#include "ryPlatform/events/Trackable.h"

#include <QString>

#include <functional>

namespace ry {

/// Turns a control's raw text into the text that it shows, and tells the control when the language changes.
class WordTranslator : public virtual Trackable {
public:
    /// `retranslate` writes the control's raw text again.
    explicit WordTranslator(std::function<void()> retranslate);

    bool isOn() const { return _isOn; }
    /// Switching on calls `retranslate` at once and after every change of language. Switching off calls nothing.
    void setOn(bool on);
    /// Stops following the language; `display` goes on translating.
    void release() { stopListening(); }

    /// The text without its leading spaces. While translation is on, each word (between spaces and line breaks) that
    /// is a key of the shell's bundle gives way to its text, and each other word that holds a timestamp to its date.
    QString display(const QString& rawText, bool dayVisible, bool timeVisible) const;

private:
    std::function<void()> _retranslate;
    bool _isOn = false;
};

} // namespace ry
