#include "ryPlatform/text/RegExp.h"

#include "ryPlatform/Trace.h"

#include <QCache>

#include <algorithm>
#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace ry {
namespace {

/// Some milliseconds' worth of backtracking.
constexpr QStringView stepLimit = u"(*LIMIT_MATCH=1000000)";
/// Stands in for syntax that only Perl knows, so that the pattern fails to compile as it does in ECMAScript.
constexpr QStringView syntaxError = u"(?%)";

struct Range {
    char16_t first;
    char16_t last;
};

constexpr auto everything = std::to_array<Range>({{0, 0xFFFF}});
constexpr auto lineBreaks = std::to_array<Range>({{u'\n', u'\n'}, {u'\r', u'\r'}, {0x2028, 0x2029}});
// clang-format off
constexpr auto blanks = std::to_array<Range>({
    {u'\t', u'\r'}, {u' ', u' '}, {0xA0, 0xA0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF}});
// clang-format on

/// ECMAScript matches UTF-16 units and Qt whole characters. Moving the surrogates and all above them up by one plane,
/// in pattern and text alike, makes each unit a character and keeps their order for ranges.
char32_t characterFor(char16_t unit)
{
    constexpr char16_t firstSurrogate = 0xD800;
    constexpr char32_t plane = 0x10000;
    return unit < firstSurrogate ? unit : unit + plane;
}

/// The text with each unit moved as `characterFor` says. Most texts hold none that moves, and stay as they are.
QString asCharacters(const QString& text)
{
    const auto moves = [](QChar unit) { return characterFor(unit.unicode()) != unit.unicode(); };
    if (std::ranges::none_of(text, moves))
        return text;
    QString characters;
    characters.reserve(text.size());
    for (const QChar unit : text)
        characters += QStringView(QChar::fromUcs4(characterFor(unit.unicode())));
    return characters;
}

QString literal(char16_t unit)
{
    return QString::asprintf("\\x{%X}", static_cast<unsigned>(characterFor(unit)));
}

QString members(std::span<const Range> ranges)
{
    QString text;
    for (const Range& range : ranges)
        text += literal(range.first) + u'-' + literal(range.last);
    return text;
}

QString nonBlanks()
{
    std::vector<Range> gaps;
    gaps.reserve(blanks.size() + 1);
    char16_t next = 0;
    for (const Range& range : blanks)
        gaps.push_back({std::exchange(next, range.last + 1), static_cast<char16_t>(range.first - 1)});
    gaps.push_back({next, everything.front().last});
    return members(gaps);
}

/// Rewrites an ECMAScript pattern as the Perl pattern that means the same.
class Translator {
public:
    static QString translate(const QString& pattern)
    {
        Translator translator(pattern);
        QString translation;
        while (!translator._rest.isEmpty())
            translation += translator.readTerm();
        return translation;
    }

private:
    /// One character, or the members of a set such as `\d`.
    struct Atom {
        QString text;
        bool isSet = false;
    };

    explicit Translator(QStringView pattern)
        : _rest(pattern)
    {
    }

    QString readTerm()
    {
        static const QRegularExpression quantifier(uR"(\A([*+?]|\{\d+(,\d*)?\})\??)"_s);
        static const QRegularExpression shared(uR"(\A(\((\?([:=!]|<[=!]|<\w+>))?|[)|^]|\\[bB]))"_s);
        static const QRegularExpression backReference(uR"(\A\\([1-9]|k<\w+>))"_s);

        if (const QString text = take(quantifier); !text.isEmpty())
            return _rest.startsWith(u'+') ? syntaxError.toString() : text;
        if (const QString text = take(shared); !text.isEmpty())
            return _rest.startsWith(u'?') && text == u"(" ? syntaxError.toString() : text;
        // A reference to a group that took no part matches the empty text.
        if (const QString text = take(backReference); !text.isEmpty())
            return u"(?(%1)%2)"_s.arg(text.mid(text[1] == u'k' ? 2 : 1), text);
        if (skip(u"$"))
            return uR"(\z)"_s;
        if (skip(u"."))
            return u"[^"_s + members(lineBreaks) + u']';
        if (skip(u"["))
            return readClass();
        if (_rest == u"\\")
            return std::exchange(_rest, {}).toString();
        const Atom atom = readAtom();
        return atom.isSet ? u'[' + atom.text + u']' : atom.text;
    }

    QString readClass()
    {
        const bool negated = skip(u"^");
        if (skip(u"]"))
            return (negated ? u"["_s : u"[^"_s) + members(everything) + u']';

        QString text = negated ? u"[^"_s : u"["_s;
        while (!_rest.isEmpty()) {
            if (skip(u"]"))
                return text + u']';
            const Atom first = readAtom(true);
            text += first.text;
            if (_rest.size() > 1 && _rest[1] != u']' && skip(u"-")) {
                // Beside a set, as in [\w-.], a hyphen is only a hyphen.
                const Atom last = readAtom(true);
                text += (first.isSet || last.isSet ? literal(u'-') : u"-"_s) + last.text;
            }
        }
        return text;
    }

    Atom readAtom(bool inSet = false)
    {
        const char16_t unit = takeUnit();
        if (unit != u'\\' || _rest.isEmpty())
            return {literal(unit)};

        static const QRegularExpression set(uR"(\A[dDwW])"_s);
        static const QRegularExpression control(uR"(\A([bfnrt]|c[A-Za-z]|0[0-7]{0,2}))"_s);
        static const QRegularExpression code(uR"(\A(x[[:xdigit:]]{2}|u[[:xdigit:]]{4}))"_s);
        constexpr int hexadecimal = 16;

        if (const QString text = take(set); !text.isEmpty())
            return {u'\\' + text, true};
        if (const QString text = take(control); !text.isEmpty())
            return {u'\\' + text};
        if (const QString text = take(code); !text.isEmpty())
            return {literal(text.mid(1).toUShort(nullptr, hexadecimal))};
        if (skip(u"s"))
            return {members(blanks), true};
        if (skip(u"S"))
            return {nonBlanks(), true};
        if (_rest.startsWith(u'c'))
            return controlWithoutLetter(inSet);
        return {literal(skip(u"v") ? u'\v' : takeUnit())};
    }

    /// "\c" without a letter is a backslash, and the "c" is read again; in a set a digit or "_" makes a control too.
    Atom controlWithoutLetter(bool inSet)
    {
        constexpr char16_t controls = 32;
        if (inSet && _rest.size() > 1 && ((_rest[1] >= u'0' && _rest[1] <= u'9') || _rest[1] == u'_')) {
            const char16_t unit = _rest[1].unicode() % controls;
            _rest = _rest.sliced(2);
            return {literal(unit)};
        }
        return {literal(u'\\')};
    }

    bool skip(QStringView text)
    {
        const bool found = _rest.startsWith(text);
        if (found)
            _rest = _rest.sliced(text.size());
        return found;
    }

    QString take(const QRegularExpression& token)
    {
        QString text = token.match(_rest).captured();
        _rest = _rest.sliced(text.size());
        return text;
    }

    char16_t takeUnit() { return std::exchange(_rest, _rest.sliced(1)).front().unicode(); }

    QStringView _rest;
};

/// Compiling costs many times what the rest of a rule does, and the rules of a form use the same few patterns.
QRegularExpression compile(const QString& pattern)
{
    constexpr int patternsKept = 256;
    thread_local QCache<QString, QRegularExpression> recent(patternsKept);
    if (!recent.contains(pattern))
        recent.insert(pattern, new QRegularExpression(stepLimit.toString() + Translator::translate(pattern)));
    return *recent[pattern];
}

} // namespace

RegExp::RegExp(const QString& pattern)
    : _pattern(pattern)
    , _compiled(compile(pattern))
{
    if (!_compiled.isValid())
        trace(u"RegExp: /%1/ does not compile: %2"_s.arg(pattern, _compiled.errorString()));
}

bool RegExp::test(const QString& text) const
{
    if (!_compiled.isValid())
        return false;
    const QRegularExpressionMatch match = _compiled.match(asCharacters(text));
    if (!match.isValid())
        trace(u"RegExp: /%1/ runs away and was stopped"_s.arg(_pattern));
    return match.hasMatch();
}

} // namespace ry
