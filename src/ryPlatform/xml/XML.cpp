/*
 * Keeps a mutable tree of elements behind shared handles and reports changes of its content up the
 * tree. Lookups go through `read()`, which gives a null handle an empty node. A change is made to
 * the node first and announced by `notify()` last, so subscribers see the finished state.
 * `insertBefore()` does the linking for the list constructor, `copy()`, `ensureChild()` and
 * `setChildText()`. A parent owns its children while they point back weakly, and both links must
 * change together.
 */
#include "ryPlatform/xml/XML.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/xml/XMLChange.h"
#include "ryPlatform/xml/XMLNode.h"

#include <QSet>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace ry {
namespace {

using Type = XMLChange::Type;

double numberOf(const QString& text, double fallback)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : fallback;
}

// Clamps before the cast, because casting a double outside the range of int is undefined.
// "3000000000" gives 2147483647, and "-2.9" gives -2. Every int fits a double exactly, so the
// fallback comes through unchanged.
int intOf(const QString& text, int fallback)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(numberOf(text, fallback), Limits::min(), Limits::max()));
}

} // namespace

XML::XML(QString name, QString text)
    : _node(std::make_shared<Node>(Node{.name = std::move(name), .text = std::move(text)}))
{
}

XML::XML(QString name, std::initializer_list<XML> children)
    : XML(std::move(name))
{
    // The handles in the list refer to the callers' elements, so one that already has a parent is
    // moved here, not copied. A null one is skipped.
    for (const XML& element : children)
        append(element);
}

bool XML::hasSameContent(const XML& other) const
{
    if (!_node || !other._node || _node == other._node)
        return _node == other._node;
    // Children are compared pairwise in their order, each with its whole subtree; only attributes
    // may be in another order.
    return _node->name == other._node->name && _node->text == other._node->text
        && std::ranges::is_permutation(_node->attributes, other._node->attributes)
        && std::ranges::equal(_node->children, other._node->children, &XML::hasSameContent);
}

XML XML::copy() const
{
    if (!_node)
        return {};
    XML twin(_node->name, _node->text);
    twin._node->attributes = _node->attributes;
    // Copying the vector of children would share their nodes with the original; each must be
    // copied and appended to get its own node and parent link.
    for (const XML& element : _node->children)
        twin.append(element.copy());
    return twin;
}

QString XML::name() const
{
    return read().name;
}

void XML::setName(const QString& name) const
{
    if (!isWritable() || name == _node->name)
        return;
    // `child()` compares this hash before the name, so a stale one would hide the element from
    // lookups by its new name.
    _node->nameHash = qHash(name);
    notify({.type = Type::NameSet, .value = name, .detail = std::exchange(_node->name, name)});
}

QString XML::text() const
{
    return read().text;
}

QString XML::toString() const
{
    return read().children.empty() ? text() : toXMLString();
}

bool XML::isTrue() const
{
    return read().text == u"true";
}

int XML::toInt(int fallback) const
{
    return intOf(text(), fallback);
}

double XML::toNumber(double fallback) const
{
    return numberOf(text(), fallback);
}

void XML::setText(const QString& text) const
{
    if (!isWritable())
        return;
    const bool dropsChildren = !_node->children.empty();
    // A child may live on through a handle held elsewhere. Without the reset it would still name
    // this element as its parent and report its changes here. No NodeRemoved follows for these
    // children; `dropsChildren` stands for them.
    for (const XML& element : std::exchange(_node->children, {}))
        element._node->parent.reset();
    notify({.type = Type::TextSet,
            .value = text,
            .detail = std::exchange(_node->text, text),
            .dropsChildren = dropsChildren});
}

std::vector<XML::Attribute> XML::attributes() const
{
    return read().attributes;
}

bool XML::hasAttribute(QAnyStringView name) const
{
    return findAttribute(name) != nullptr;
}

QString XML::attribute(QAnyStringView name, const QString& fallback) const
{
    const QString* value = findAttribute(name);
    return value ? *value : fallback;
}

// The fallback serves only an absent attribute: with a fallback of true, the value "1" still gives
// false.
bool XML::flag(QAnyStringView name, bool fallback) const
{
    const QString* value = findAttribute(name);
    return value ? *value == u"true" : fallback;
}

int XML::intAttribute(QAnyStringView name, int fallback) const
{
    // An absent attribute reads as empty text, which is no number, so it ends in the same fallback
    // as a malformed one.
    return intOf(attribute(name), fallback);
}

double XML::numberAttribute(QAnyStringView name, double fallback) const
{
    return numberOf(attribute(name), fallback);
}

void XML::setAttribute(const QString& name, const QString& value) const
{
    if (!isWritable())
        return;
    const auto present = std::ranges::find(_node->attributes, name, &Attribute::name);
    if (present == _node->attributes.end())
        _node->attributes.push_back({name, value});
    else if (std::exchange(present->value, value) == value)
        return;
    notify({.type = Type::AttributeSet, .value = value, .detail = name});
}

void XML::removeAttribute(QAnyStringView name) const
{
    if (isWritable() && std::erase_if(_node->attributes, [name](const Attribute& a) { return a.name == name; }) > 0)
        notify({.type = Type::AttributeRemoved, .detail = name.toString()});
}

XML XML::with(const QString& name, const QString& value) const
{
    XML self = *this;
    self.setAttribute(name, value);
    return self;
}

// Null for a root, and also once the parent is gone: a handle to a child does not keep its parent
// alive.
XML XML::parent() const
{
    XML element;
    element._node = read().parent.lock();
    return element;
}

XML XML::child(QAnyStringView name) const
{
    // Paths are walked through views of one string, which are hashed and compared without a copy.
    const auto find = [this](QStringView wanted) {
        // Names are stored as UTF-16 with a hash to match, so views in other encodings are
        // converted below first. Equal hashes do not prove equal names, hence the second
        // comparison.
        const std::size_t hash = qHash(wanted);
        for (const XML& element : read().children) {
            if (element._node->nameHash == hash && element._node->name == wanted)
                return element;
        }
        if (MissingChildTrace::current().document)
            traceMissingChild(wanted);
        return XML();
    };
    return name.visit([&find](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>)
            return find(view);
        else
            return find(view.toString());
    });
}

void XML::traceMissingChild(QStringView name) const
{
    const MissingChildTrace::Scope& scope = MissingChildTrace::current();
    QStringList path;
    XML element = *this;
    for (; element && element != scope.document; element = element.parent())
        path.prepend(element.name());
    if (!element || !_node)
        return;
    path.prepend(element.name());

    // Keyed by the path of names, not by the node, and kept for the life of the thread. Two `item`
    // elements under `list` share the key `list/item` plus the wanted name, so only the first miss
    // is traced, even under a later scope.
    static thread_local QSet<QString> traced;
    const QString place = path.join(u'/');
    if (const QString key = place + u' ' + name.toString(); !traced.contains(key)) {
        traced.insert(key);
        QStringList present;
        for (const XML& child : _node->children)
            present << child.name();
        trace(QStringLiteral("The element %1 has no child %2, which %3 asks for; it has %4")
                  .arg(place, name, scope.reader,
                       present.isEmpty() ? QStringLiteral("none") : present.join(QStringLiteral(", "))));
    }
}

// Puts the new scope in place and keeps the previous one for the destructor to restore, so nested
// scopes must end in reverse order on the same thread.
XML::MissingChildTrace::MissingChildTrace(const XML& document, const QString& reader)
    : _outer(std::exchange(current(), Scope{document, reader}))
{
}

XML::MissingChildTrace::~MissingChildTrace()
{
    current() = std::move(_outer);
}

XML::MissingChildTrace::Scope& XML::MissingChildTrace::current()
{
    static thread_local Scope scope;
    return scope;
}

std::vector<XML> XML::children() const
{
    return read().children;
}

std::vector<XML> XML::children(QAnyStringView name) const
{
    std::vector<XML> named;
    std::ranges::copy_if(read().children, std::back_inserter(named),
                         [name](const XML& element) { return element._node->name == name; });
    return named;
}

int XML::childCount() const
{
    return static_cast<int>(read().children.size());
}

XML XML::insertBefore(const XML& element, const XML& next) const
{
    XML added = element; // A subscriber may reassign the caller's handle.
    if (!added || !isWritable())
        return added;
    // This covers the element itself as well as its descendants. Such a link would close a cycle
    // of owning pointers and make walks up the parents endless.
    if (added.contains(*this)) {
        trace(QStringLiteral("XML: <%1> cannot be put inside itself").arg(added.name()));
        return added;
    }

    // The move is complete before anyone hears of it, so no subscriber finds, or saves, a tree without the element.
    const XML formerParent = added.parent();
    if (formerParent)
        std::erase(formerParent._node->children, added);
    std::vector<XML>& siblings = _node->children;
    // The position is sought after the removal, since that may have shifted this same list. Moving
    // c before a in [a, b, c] first leaves [a, b], then gives [c, a, b].
    siblings.insert(next ? std::ranges::find(siblings, next) : siblings.end(), added);
    added._node->parent = _node;

    // A subscriber to the removal may reassign the handle this was called on, so the second notice
    // goes through a copy. Without a former parent, the first notice reaches nobody.
    const XML newParent = *this;
    formerParent.notify({.type = Type::NodeRemoved, .value = added.name()});
    newParent.notify({.type = Type::NodeAdded, .value = added.name()});
    return added;
}

// On a null handle the append is ignored with a trace, and the caller gets a new element that
// belongs to no tree.
XML XML::ensureChild(const QString& name) const
{
    const XML present = child(name);
    return present ? present : append(XML(name));
}

XML XML::setChildText(const QString& name, const QString& text) const
{
    XML present = child(name);
    if (!present)
        return append(XML(name, text));
    present.setText(text);
    return present;
}

void XML::remove() const
{
    const XML formerParent = parent();
    if (!formerParent)
        return;
    _node->parent.reset();
    std::erase(formerParent._node->children, *this);
    formerParent.notify({.type = Type::NodeRemoved, .value = name()});
}

void XML::setNotification(std::function<void(const XMLChange&)> notification) const
{
    if (isWritable())
        _node->notification = std::move(notification);
}

std::function<void(const XMLChange&)> XML::notification() const
{
    return _node ? _node->notification : std::function<void(const XMLChange&)>();
}

const XML::Node& XML::read() const
{
    static const Node empty;
    return _node ? *_node : empty;
}

bool XML::isWritable() const
{
    if (!_node)
        trace(QStringLiteral("XML: ignoring a write to a null element"));
    return _node != nullptr;
}

// The pointer leads into the vector of attributes and holds only until that is changed. A null
// result tells an absent attribute from an empty one.
const QString* XML::findAttribute(QAnyStringView name) const
{
    for (const Attribute& present : read().attributes) {
        if (present.name == name)
            return &present.value;
    }
    return nullptr;
}

bool XML::contains(const XML& element) const
{
    XML ancestor = element;
    while (ancestor && ancestor != *this)
        ancestor = ancestor.parent();
    return ancestor == *this;
}

void XML::notify(XMLChange change) const
{
    // The path is fixed first: a subscriber that takes the element out must not hide the change from those above.
    QVarLengthArray<XML, 8> watched;
    for (XML element = *this; element; element = element.parent()) {
        if (element._node->notification)
            watched.append(element);
    }

    // Set before the first call, because a subscriber may reassign the handle that `this` is. The
    // handles in `watched` likewise keep each element alive until its turn.
    change.target = *this;
    for (const XML& element : watched) {
        // It is fetched anew at each element, so a subscription that an inner one has just cleared
        // is not called.
        change.currentTarget = element;
        // The copy lets a subscription end itself while it runs.
        if (const auto notification = element._node->notification)
            notification(change);
    }
}

} // namespace ry
