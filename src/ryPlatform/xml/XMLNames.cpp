#include "ryPlatform/xml/XMLNames.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace ry::xmlNames {
namespace {

constexpr QStringView opening = u"_x";
constexpr QStringView emptyName = u"_x_";
constexpr int codeLength = 4;
constexpr int escapeLength = opening.size() + codeLength + 1;
constexpr int hexadecimal = 16;
/// The reader refuses a whole document for one name of 4,096 characters.
constexpr int longestName = 4000;

/// Whether the text begins with what a reader would take for an escape, given a "_" after the code.
bool beginsWithCode(QStringView text)
{
    const auto isDigit = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); };
    return text.size() >= escapeLength && text.startsWith(opening)
        && std::ranges::all_of(text.sliced(opening.size(), codeLength), isDigit);
}

bool canBeginName(QChar c)
{
    if (c <= u'z')
        return c == u'_' || c.isLetter();

    // XML fixed its letters when Unicode had far fewer, and only the reader knows that list.
    QXmlStreamReader reader(QStringLiteral("<%1/>").arg(c));
    return c.isLetter() && reader.readNextStartElement() && !reader.hasError();
}

bool canStand(QStringView name, qsizetype index)
{
    const QChar c = name[index];
    if (c == u'_')
        return !beginsWithCode(name.sliced(index)) && name != emptyName;
    if (canBeginName(c))
        return true;
    if (index == 0)
        return false;
    // One colon may part a prefix from a name.
    if (c == u':')
        return name.indexOf(c) == index && index + 1 < name.size() && canBeginName(name[index + 1]);
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

} // namespace

QString escape(const QString& name)
{
    if (name.isEmpty())
        return emptyName.toString();
    // Going backwards keeps the positions true, and a sound name is never copied.
    QString written = name;
    for (qsizetype index = name.size() - 1; index >= 0; --index) {
        if (!canStand(name, index))
            written.replace(index, 1, QString::asprintf("_x%04X_", name[index].unicode()));
    }
    // The hash keeps two attributes apart that begin alike.
    return written.size() > longestName ? written.left(longestName) + u'_' + QString::number(qHash(name)) : written;
}

QString unescape(QStringView written)
{
    if (!written.contains(opening))
        return written.toString();
    QString name;
    if (written == emptyName)
        return name;
    while (!written.isEmpty()) {
        const bool isEscape = beginsWithCode(written) && written[escapeLength - 1] == u'_';
        name += isEscape ? QChar(written.sliced(opening.size(), codeLength).toUShort(nullptr, hexadecimal))
                         : written.front();
        written = written.sliced(isEscape ? escapeLength : 1);
    }
    return name;
}

} // namespace ry::xmlNames
