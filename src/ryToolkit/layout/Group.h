#pragma once

#include "ryToolkit/display/UIComponent.h"
#include "ryToolkit/layout/Layout.h"

namespace ry {

/// Sizes and places its elements, by their edge distances unless it is given a layout, and can be a viewport.
///
/// Dispatches a `PropertyChangeEvent` for "horizontalScrollPosition", "verticalScrollPosition", "contentWidth" and
/// "contentHeight".
class Group : public UIComponent {
public:
    Layout* layout() const { return _layout.get(); }
    void setLayout(std::unique_ptr<Layout> layout);
    /// The elements that a layout deals with.
    Elements layoutElements() const;

    /// Makes the group a viewport: it shows the part of its content that the scroll position names, can be squeezed to
    /// nothing, and spends no time on drawing what lies outside.
    bool clipAndEnableScrolling() const { return _isViewport; }
    void setClipAndEnableScrolling(bool enabled);

    /// The point of the content at the top left corner. It is not limited, so that content can be pulled past its ends.
    QPointF scrollPosition() const { return _scrollPosition; }
    qreal horizontalScrollPosition() const { return _scrollPosition.x(); }
    qreal verticalScrollPosition() const { return _scrollPosition.y(); }
    void setScrollPosition(QPointF position);
    void setHorizontalScrollPosition(qreal position) { setScrollPosition({position, _scrollPosition.y()}); }
    void setVerticalScrollPosition(qreal position) { setScrollPosition({_scrollPosition.x(), position}); }

    /// What the elements took at the last layout.
    QSizeF contentSize() const { return _contentSize; }
    qreal contentWidth() const { return _contentSize.width(); }
    qreal contentHeight() const { return _contentSize.height(); }

    /// Between its elements a group lets the pointer through, unless someone listens to it for a press, a click or a
    /// roll-over.
    bool containsPoint(QPointF point) const override;

protected:
    void measure() override;
    void layOut(QSizeF size) override;
    void childLayoutChanged() override;

    /// Scrolling needs no layout, so this does nothing; a group that makes only the elements in view overrides it.
    virtual void scrollPositionChanged() {}
    void setContentSize(QSizeF size);

private:
    Layout& activeLayout() const;

    std::unique_ptr<Layout> _layout;
    QPointF _scrollPosition;
    QSizeF _contentSize{0, 0};
    bool _isViewport = false;
};

} // namespace ry
