#pragma once

#include <QString>

namespace ry {

/// Takes a text to read and converts nothing. It is there for the feature modules that call it.
class XMLToHTML {
public:
    /// Keeps the text, goes to its start and returns the null text.
    QString parseXML(QString text)
    {
        _text = std::move(text);
        _position = 0;
        return {};
    }

private:
    QString _text;
    qsizetype _position = 0;
};

} // namespace ry
