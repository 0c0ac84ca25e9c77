#include "ryCommonLibrary/tools/DynamicWatcher.h"

#include "ryCommonLibrary/tools/DynamicWatcherItem.h"
#include "ryPlatform/Trace.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace ry {
namespace {

constexpr QChar delimiter = u'$';
constexpr QChar allowEmptyMark = u'$';
constexpr QChar secretMark = u'!';
constexpr QChar neutralMark = u'?';
constexpr QStringView mask = u"███████████";
/// Strings that feed each other can double their length with every round, until the memory is full.
constexpr qsizetype longestValue = 1'000'000;

struct Escape {
    QStringView written;
    QChar standIn;
    QChar meant;
};

constexpr std::array escapes{
    Escape{u"\\$", u'\u25D9', u'$'},
    Escape{u"\\!", u'\u25D8', u'!'},
    Escape{u"\\?", u'\u25A0', u'?'},
};

QString hideEscapes(QString text)
{
    if (!text.contains(u'\\'))
        return text;
    for (const Escape& escape : escapes)
        text.replace(escape.written.data(), escape.written.size(), &escape.standIn, 1);
    return text;
}

QString revealEscapes(QString text)
{
    for (const Escape& escape : escapes)
        text.replace(escape.standIn, escape.meant);
    return text;
}

/// Takes what stands before the next delimiter, and drops the delimiter.
QStringView takeUpToDelimiter(QStringView& rest)
{
    const QStringView taken = rest.left(rest.indexOf(delimiter));
    rest = rest.mid(taken.size() + 1);
    return taken;
}

DynamicWatcherItem::Marks takeMarks(QStringView& rest)
{
    DynamicWatcherItem::Marks marks;
    for (; !rest.isEmpty(); rest = rest.sliced(1)) {
        if (rest.front() == allowEmptyMark)
            marks.allowEmpty = true;
        else if (rest.front() == secretMark)
            marks.secure = true;
        else if (rest.front() != neutralMark)
            break;
    }
    return marks;
}

/// The structure node that is being applied, for the trace of a reference that leads nowhere.
QString origin;

/// Marks an evaluation as running, so that one which keeps setting itself off is noticed.
class Evaluation {
public:
    explicit Evaluation(const DynamicWatcher* watcher) { _running.push_back(watcher); }
    Evaluation(const Evaluation&) = delete;
    Evaluation& operator=(const Evaluation&) = delete;
    ~Evaluation()
    {
        _running.pop_back();
        if (_running.empty())
            _stopped.clear();
    }

    static bool mayBegin(const DynamicWatcher* watcher)
    {
        if (std::ranges::count(_stopped, watcher) > 0)
            return false;
        if (std::ranges::count(_running, watcher) < mostRounds && _running.size() < longestChain)
            return true;
        breakOff();
        trace(QStringLiteral("DynamicWatcher: broke off a circle at \"%1\"").arg(watcher->input()));
        return false;
    }

    /// All members sit out the rest of the change that set them off; otherwise each of their pending notifications
    /// would start the circle again.
    static void breakOff() { _stopped.insert(_stopped.end(), _running.begin(), _running.end()); }

    /// A watcher that is deleted meanwhile leaves its places empty, so that one which is made at its address is not
    /// taken for it.
    static void forget(const DynamicWatcher* watcher)
    {
        std::ranges::replace(_running, watcher, nullptr);
        std::ranges::replace(_stopped, watcher, nullptr);
    }

private:
    /// Two strings that copy each other settle in the second round.
    static constexpr int mostRounds = 4;
    /// Stops a wide circle before its rounds fill the stack.
    static constexpr std::size_t longestChain = 200;

    static inline std::vector<const DynamicWatcher*> _running;
    static inline std::vector<const DynamicWatcher*> _stopped;
};

} // namespace

DynamicWatcher::Origin::Origin(const QString& structureNode)
    : _outer(std::exchange(origin, structureNode))
{
}

DynamicWatcher::Origin::~Origin()
{
    origin = _outer;
}

void DynamicWatcher::traceIfLeadingNowhere(const DynamicWatcherItem& item, const XML& root)
{
    // A reference that has taken a step may yet arrive: the nodes below a module's come with its fields.
    if (item.xml() != root)
        return;
    const QString first = item.name().left(item.name().indexOf(u'.')).toString();
    static QSet<QString> traced;
    const QString key = origin + u' ' + first;
    if (traced.contains(key))
        return;
    traced.insert(key);
    QStringList known;
    for (const XML& node : root.children())
        known << node.name();
    trace(QStringLiteral(
              "DynamicWatcher: the reference to %1%2 leads nowhere, since the data layer has no node %3; it has "
              "%4")
              .arg(item.name(), origin.isEmpty() ? QString() : QStringLiteral(" in the structure node ") + origin,
                   first, known.join(QStringLiteral(", "))));
}

DynamicWatcher::DynamicWatcher(const XML& root, XML target, bool sameValueDispatch)
    : _xml(std::move(target))
    , _input(hideEscapes(_xml.toString()))
    , _sameValueDispatch(sameValueDispatch)
{
    _xml.setText({});
    readInput(root);
    evaluate();
}

DynamicWatcher::~DynamicWatcher()
{
    Evaluation::forget(this);
}

QString DynamicWatcher::getValue(const QString& name) const
{
    for (const Reference& reference : _references) {
        if (reference.item->name() == name)
            return reference.item->value();
    }
    return {};
}

XML DynamicWatcher::itemXML(int index) const
{
    return index >= 0 && index < std::ssize(_references) ? _references[index].item->xml() : XML();
}

QString DynamicWatcher::nullValues() const
{
    QString names;
    for (const Reference& reference : _references) {
        if (reference.item->value().isEmpty())
            names.append(reference.item->name()).append(u' ');
    }
    return names;
}

void DynamicWatcher::destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    for (DynamicWatcherItem* item : items())
        item->destroy();
}

void DynamicWatcher::readInput(const XML& root)
{
    QStringView rest = _input;
    _leadingLength = static_cast<int>(takeUpToDelimiter(rest).size());
    while (!rest.isEmpty()) {
        const DynamicWatcherItem::Marks marks = takeMarks(rest);
        if (!rest.contains(delimiter))
            return; // A reference that is never closed counts for nothing.
        DynamicWatcherItem& item = itemFor(takeUpToDelimiter(rest), marks, root);
        traceIfLeadingNowhere(item, root);
        _references.push_back({&item, takeUpToDelimiter(rest)});
    }
}

DynamicWatcherItem& DynamicWatcher::itemFor(QStringView name, DynamicWatcherItem::Marks marks, const XML& root)
{
    // References with the same path and marks share an item, so that a change of their node is evaluated once and
    // not once for each of them. A long string finds them by an index.
    constexpr qsizetype searchedInTurn = 8;
    const auto keyOf = [](QStringView path, bool allowEmpty, bool secure) {
        return ItemKey{path, int(allowEmpty) | int(secure) << 1};
    };
    const ItemKey key = keyOf(name, marks.allowEmpty, marks.secure);
    const auto keyOfItem = [&](const DynamicWatcherItem* item) {
        return keyOf(item->name(), item->allowEmpty(), item->secure());
    };
    const qsizetype made = !_firstItem ? 0 : _extras ? 1 + std::ssize(_extras->items) : 1;
    if (made >= searchedInTurn && _extras->byKey.isEmpty()) {
        for (DynamicWatcherItem* present : items())
            _extras->byKey.insert(keyOfItem(present), present);
    }
    DynamicWatcherItem* item = nullptr;
    if (!_extras || _extras->byKey.isEmpty()) {
        for (DynamicWatcherItem* present : items()) {
            if (keyOfItem(present) == key) {
                item = present;
                break;
            }
        }
    } else {
        item = _extras->byKey.value(key);
    }
    if (item)
        return *item;

    if (_firstItem) {
        Extras& extra = extras();
        extra.items.push_back(std::make_unique<DynamicWatcherItem>(*this, name, marks, root, _sameValueDispatch));
        item = extra.items.back().get();
        if (!extra.byKey.isEmpty())
            extra.byKey.insert(key, item);
    } else {
        item = &_firstItem.emplace(*this, name, marks, root, _sameValueDispatch);
    }
    return *item;
}

DynamicWatcher::Extras& DynamicWatcher::extras()
{
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

QVarLengthArray<DynamicWatcherItem*, 8> DynamicWatcher::items()
{
    QVarLengthArray<DynamicWatcherItem*, 8> all;
    if (_firstItem)
        all.append(&*_firstItem);
    if (_extras) {
        for (const auto& item : _extras->items)
            all.append(item.get());
    }
    return all;
}

void DynamicWatcher::evaluate()
{
    if (!Evaluation::mayBegin(this))
        return;
    const Evaluation evaluation(this);

    const QString before = _value;
    const Alive alive(*this);
    if (composeValues()) {
        if (_value == before && !_sameValueDispatch)
            return;
        _xml.setText(_value);
        if (!alive || _destroyed)
            return;
    }
    if (_owner) {
        _owner();
        if (!alive || _destroyed)
            return;
    }
    dispatchEvent(Event::CHANGE);
}

bool DynamicWatcher::composeValues()
{
    _value.clear();
    if (_extras)
        _extras->logValue.reset();
    // Starting from nothing, a string that is a single reference shares its node's characters.
    QString value = _leadingLength == 0 ? QString() : leadingText().toString();
    bool hasSecret = false;
    for (const auto& [item, textAfter] : _references) {
        if (item->value().isEmpty() && !item->allowEmpty())
            return false;
        if (value.size() + item->value().size() > longestValue) {
            Evaluation::breakOff();
            trace(QStringLiteral("DynamicWatcher: the value of \"%1\" is too long").arg(_input));
            return false;
        }
        value.append(item->value()).append(textAfter);
        hasSecret |= item->secure();
    }
    // Empty, not null, like the text of a node.
    _value = value.isNull() ? QStringLiteral("") : revealEscapes(std::move(value));
    if (hasSecret)
        extras().logValue = revealEscapes(maskedValue());
    return true;
}

QString DynamicWatcher::maskedValue() const
{
    QString masked = leadingText().toString();
    for (const auto& [item, textAfter] : _references)
        masked.append(item->secure() ? mask : QStringView(item->value())).append(textAfter);
    return masked;
}

} // namespace ry
