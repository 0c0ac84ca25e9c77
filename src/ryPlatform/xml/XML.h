#pragma once

#include "ryPlatform/Result.h"

#include <QAnyStringView>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ry {

struct XMLChange;

/// A handle to an element: a name, attributes, a text and child elements.
///
/// Copies of a handle refer to the same element and compare equal; as with a pointer, a const handle can still write.
/// An element lives as long as a handle or its parent holds it. A null handle reads as empty and ignores writes with a
/// trace, so a path needs no checks on the way:
///
///     const XML question("structure", {XML("label", "SURE").with("translation", "true"), XML("okOnly", "true")});
///     question.child("label").flag("translation");  // true
///     question.child("no").child("such").text();    // ""
///
/// A tree belongs to one thread.
class XML {
public:
    class MissingChildTrace;

    struct Attribute {
        QString name;
        QString value;
        bool operator==(const Attribute&) const = default;
    };

    /// The null handle.
    XML() = default;
    /// A new element. To read markup, use `parse`.
    explicit XML(QString name, QString text = {});
    XML(QString name, std::initializer_list<XML> children);

    /// The root element of a document, or a failure with line and column. The text of an element without children is
    /// kept exactly; indentation and comments are dropped. Entity declarations and absurd nesting are refused.
    ///
    /// Bytes are read in the encoding of their byte-order mark, else in the one that the XML declaration names, else
    /// as UTF-8.
    static Result<XML> parse(const QByteArray& document);
    static Result<XML> parse(const QString& document);
    static Result<XML> parse(const char* document);

    explicit operator bool() const { return _node != nullptr; }
    /// Whether both refer to the same element.
    bool operator==(const XML&) const = default;
    /// Whether both have the same name, attributes (in any order), text and children.
    bool hasSameContent(const XML& other) const;
    /// A deep copy without parent and without subscriptions.
    XML copy() const;

    QString name() const;
    void setName(const QString& name) const;

    /// The text that stands directly in this element.
    QString text() const;
    /// The text of an element without children, and the markup of any other.
    QString toString() const;
    /// Whether the text is "true".
    bool isTrue() const;
    /// The text as a number, cut toward zero; the fallback when it is none.
    int toInt(int fallback = 0) const;
    double toNumber(double fallback = 0) const;
    /// Replaces the whole content, child elements included.
    void setText(const QString& text) const;

    std::vector<Attribute> attributes() const;
    bool hasAttribute(QAnyStringView name) const;
    QString attribute(QAnyStringView name, const QString& fallback = {}) const;
    /// Whether the attribute is "true"; the fallback when it is absent.
    bool flag(QAnyStringView name, bool fallback = false) const;
    /// The attribute as a number, cut toward zero; the fallback when it is absent or no number.
    int intAttribute(QAnyStringView name, int fallback = 0) const;
    double numberAttribute(QAnyStringView name, double fallback = 0) const;
    void setAttribute(const QString& name, const QString& value) const;
    void removeAttribute(QAnyStringView name) const;
    /// Sets the attribute and returns this element, for building a tree in one expression.
    XML with(const QString& name, const QString& value) const;

    XML parent() const;
    /// The first child of that name, or null. While a `MissingChildTrace` covers the element, null is traced.
    XML child(QAnyStringView name) const;
    /// The children as they are now: the element may be changed while the list is walked.
    std::vector<XML> children() const;
    std::vector<XML> children(QAnyStringView name) const;
    int childCount() const;

    /// Adds the element as the last child, taking it from its former parent, and returns it. An element cannot be put
    /// inside itself.
    XML append(const XML& element) const { return insertBefore(element, {}); }
    /// The same in front of a child, or at the end when `next` is none of the children.
    XML insertBefore(const XML& element, const XML& next) const;
    /// The first child of that name, appended empty when there is none.
    XML ensureChild(const QString& name) const;
    /// Sets the text of the first child of that name, or appends such a child with the text. Either is one change.
    XML setChildText(const QString& name, const QString& text) const;
    /// Takes this element out of its parent, if it has one. On a null handle it does nothing.
    void remove() const;

    /// Indented markup that `parse` turns back into the same content. The one loss: a character that XML cannot hold
    /// becomes U+FFFD. A name that is no XML name is written with escapes, "a b" as `a_x0020_b`.
    QString toXMLString() const;
    /// The same as UTF-8.
    QByteArray toUtf8() const;

    /// Sets or clears the element's one subscription. It is called for each change of the element or of anything below
    /// it, innermost subscription first, before the changing call returns. `XMLMultipleNotifier` shares it out, and
    /// everyone else goes through that.
    void setNotification(std::function<void(const XMLChange&)> notification) const;
    /// The subscription, which is empty when there is none.
    std::function<void(const XMLChange&)> notification() const;

private:
    friend struct std::hash<XML>;
    friend class XMLWriter;
    struct Node;

    const Node& read() const;
    bool isWritable() const;
    const QString* findAttribute(QAnyStringView name) const;
    bool contains(const XML& element) const;
    void notify(XMLChange change) const;
    void traceMissingChild(QStringView name) const;

    std::shared_ptr<Node> _node;
};

/// While one lives on this thread, a lookup by `child` that finds nothing in the document, or in any element inside it,
/// is traced, once for each element and name, with the names of the children that the element has. For the code that
/// reads a document written by hand, such as a module's structure, where a misspelt name would go unnoticed. One made
/// with the null handle stops the trace while it lives, for code that looks for names that may well be missing.
class XML::MissingChildTrace {
public:
    /// The reader is named in the trace, such as "the module keys".
    MissingChildTrace(const XML& document, const QString& reader);
    MissingChildTrace(const MissingChildTrace&) = delete;
    MissingChildTrace& operator=(const MissingChildTrace&) = delete;
    ~MissingChildTrace();

private:
    friend class XML;
    struct Scope {
        XML document;
        QString reader;
    };
    static Scope& current();

    Scope _outer;
};

} // namespace ry

template<>
struct std::hash<ry::XML> {
    std::size_t operator()(const ry::XML& element) const noexcept
    {
        return std::hash<const void*>()(element._node.get());
    }
};
