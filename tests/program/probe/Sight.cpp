/*
 * Walks the visible tree under a window and answers questions about it in JSON. A path is resolved
 * by find, which starts at the roots and narrows the list of nodes with one pass per name. The
 * nodes are then described with their texts, their place on the screen and the way to reach them.
 * Nothing is kept between calls, so an answer is as fresh as the layout, and the caller has to
 * validate the stage first when it needs exact places. A node is either a DisplayObject or a
 * QQuickItem, and a dynamic_cast tells them apart wherever that matters.
 */
#include "Sight.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/scrolling/Scroller.h"
#include "ryToolkit/stage/Stage.h"
#include "ryToolkit/text/EditableText.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace ry::probe {
namespace {

/// Each is a `DisplayObject` or, in one of Qt's own dialogs, a `QQuickItem`.
using Nodes = QList<QObject*>;

// The using declaration makes the member nameable here. A pointer to it still has the type of a
// member of DisplayObject, so it can be applied to an element of any class, and no Insides is ever
// created.
struct Insides : DisplayObject {
    using DisplayObject::displayChildren;
};

// A node that is no DisplayObject is cast to QQuickItem unchecked, so nothing else may get into
// the tree. Since the walks descend through here, a hidden node takes its whole branch with it.
Nodes visibleChildren(QObject* node)
{
    Nodes children;
    if (const auto* element = dynamic_cast<DisplayObject*>(node))
        std::ranges::copy_if((element->*&Insides::displayChildren)(), std::back_inserter(children),
                             &DisplayObject::visible);
    else
        std::ranges::copy_if(static_cast<QQuickItem*>(node)->childItems(), std::back_inserter(children),
                             &QQuickItem::isVisible);
    return children;
}

Nodes roots(Stage& stage)
{
    Nodes roots = visibleChildren(stage.window().contentItem());
    roots.removeIf([](const QObject* item) { return !item->inherits("QQuickOverlay"); });
    // The stage goes last, so that matches in a Qt dialog come before those on the stage beneath
    // it.
    return roots << &stage;
}

QString ownText(const QObject* node)
{
    if (const auto* label = dynamic_cast<const Label*>(node))
        return label->text();
    if (const auto* editable = dynamic_cast<const EditableText*>(node))
        return editable->text();
    // A node without such a property gives an invalid QVariant, and so an empty string.
    return node->property("text").toString();
}

QStringList textsIn(QObject* node)
{
    // A text ends the descent, so parts that lie inside its node do not add to the list.
    if (const QString text = ownText(node); !text.isEmpty())
        return {text};
    QStringList texts;
    if (const auto* button = dynamic_cast<const RyButton*>(node); button && button->isToggled())
        texts << u'[' + button->id() + u']';
    for (QObject* child : visibleChildren(node))
        texts += textsIn(child);
    return texts;
}

/// The class comes first.
QStringList namesOf(const QObject* node)
{
    const auto* element = dynamic_cast<const DisplayObject*>(node);
    const auto* label = dynamic_cast<const RyLabel*>(node);
    QStringList names{element ? element->className() : node->metaObject()->className(),
                      element ? element->id() : QString(), node->objectName(), ownText(node),
                      label ? label->rootText() : QString()};
    // This drops empty strings too, as QString holds them equal to null. Without duplicates,
    // outlineOf can take more than one name to mean that a node has something besides its class.
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

// Leaves out the node it starts from, and does not look below a match: of two nested elements with
// the same name, one step gives the outer one.
void collect(QObject* within, const QString& name, Nodes& found)
{
    for (QObject* child : visibleChildren(within)) {
        if (namesOf(child).contains(name))
            found << child;
        else
            collect(child, name, found);
    }
}

Nodes find(Stage& stage, const QStringList& path)
{
    Nodes found = roots(stage);
    for (const QString& name : path) {
        // The exchange empties the list for the matches of this step while the loop runs over
        // those of the last. An empty path skips all this and gives the roots.
        for (QObject* within : std::exchange(found, {}))
            collect(within, name, found);
    }
    return found;
}

QRectF stageBox(const DisplayObject& element)
{
    return element.mapToStage(QRectF(QPointF(), element.size()));
}

QJsonArray onScreen(const Stage& stage, const QRectF& box)
{
    const QPointF corner = stage.window().mapToGlobal(stage.mapToWindow(box.topLeft()));
    // The size is mapped as if it were a point, which relies on the mapping to the window leaving
    // the origin in place.
    const QPointF size = stage.mapToWindow(box.bottomRight() - box.topLeft());
    return {corner.x(), corner.y(), size.x(), size.y()};
}

/// The outermost scroller that keeps the element's centre out of view.
const Scroller* scrollerHiding(const DisplayObject& element)
{
    const Scroller* hiding = nullptr;
    QPointF point = stageBox(element).center();
    for (const DisplayObject* inner = &element; inner && !inner->floating(); inner = inner->parentElement()) {
        const auto* scroller = dynamic_cast<const Scroller*>(inner->parentElement());
        if (!scroller || scroller->viewport() != inner || stageBox(*inner).contains(point))
            continue;
        hiding = scroller;
        // Scrolling further in will bring the element into this viewport, so from here outwards it
        // is the viewport that must be in view. A later find replaces an earlier one, which leaves
        // the outermost.
        point = stageBox(*inner).center();
    }
    return hiding;
}

bool takesPointer(Stage& stage, DisplayObject& element)
{
    for (DisplayObject* outer = &element; outer; outer = outer->parentElement()) {
        if (outer->asComponent() && !outer->asComponent()->enabled())
            return false;
    }
    const DisplayObject* target = stage.elementUnder(stageBox(element).center());
    // The hit may be a part of the element, such as a label in a button, or something around it.
    // The stage is ruled out because it contains its elements, and a miss would otherwise count as
    // a hit.
    return target != &stage && stage.inputRoot()->contains(&element)
        && (element.contains(target) || target->contains(&element));
}

// Gives either "wheel" and "notches" or "reachable", never both. One answer deals with one
// scroller; when that has moved, another one further in may still hide the element.
QJsonObject describe(Stage& stage, DisplayObject& element)
{
    const QRectF box = stageBox(element);
    QJsonObject description{{"box", onScreen(stage, box)}};
    if (const Scroller* scroller = scrollerHiding(element)) {
        // More than a notch scrolls, so that the wheel falls short rather than overshoots.
        constexpr qreal notch = 100;
        const qreal distance = box.center().y() - stageBox(*scroller).center().y();
        // Over the bar, no scroller further in can take the wheel.
        const ScrollBar* bar = scroller->verticalScrollBar;
        description["wheel"] = onScreen(stage, bar && bar->isOnScreen() ? stageBox(*bar) : stageBox(*scroller));
        // Rounds away from zero and keeps the direction: 250 below the centre gives 3 and 250
        // above gives -3, where a plain ceil would give -2.
        description["notches"] = std::copysign(std::ceil(std::abs(distance) / notch), distance);
    } else {
        description["reachable"] = stage.window().isExposed() && !box.isEmpty() && takesPointer(stage, element);
    }
    return description;
}

QJsonObject describe(const QQuickItem& item)
{
    const QPointF corner = item.mapToGlobal(QPointF());
    return {{"box", QJsonArray{corner.x(), corner.y(), item.width(), item.height()}}, {"reachable", item.isEnabled()}};
}

QString outlineOf(QObject* node, QString indent)
{
    QString lines;
    // Ends the branch here, children included.
    if (dynamic_cast<DisplayObject*>(node) && !dynamic_cast<UIComponent*>(node))
        return lines;
    if (const QStringList names = namesOf(node); names.size() > 1 || names.first().contains(u"PopUp")) {
        lines = indent + names.join(u" | ") + u'\n';
        indent += u' ';
    }
    for (QObject* child : visibleChildren(node))
        lines += outlineOf(child, indent);
    // A node without a line of its own passes its indent on unchanged, so its children move up to
    // its level.
    return lines;
}

} // namespace

bool isOnScreen(Stage& stage, const QStringList& path)
{
    return !find(stage, path).isEmpty();
}

QJsonArray describeAll(Stage& stage, const QStringList& path)
{
    QJsonArray descriptions;
    for (QObject* node : find(stage, path)) {
        auto* element = dynamic_cast<DisplayObject*>(node);
        QJsonObject description = element ? describe(stage, *element) : describe(*static_cast<QQuickItem*>(node));
        description["texts"] = QJsonArray::fromStringList(textsIn(node));
        descriptions << description;
    }
    return descriptions;
}

QString outline(Stage& stage)
{
    QString lines;
    for (QObject* root : roots(stage))
        lines += outlineOf(root, {});
    return lines;
}

} // namespace ry::probe
