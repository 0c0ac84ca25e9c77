#pragma once

#include "ryComponents/theming/Themed.h"

namespace ry {

/// Shows one vector icon: the theme's icon named by the style `dynamicIcon`, or one of the class set as `source`.
///
/// The icon keeps its proportions and fills the share `iconScale` of the box. It is a silhouette in the style `color`
/// once that is set on the view itself. The view asks for no size of its own.
class RyIconImage : public Themed<UIComponent> {
public:
    RyIconImage();

    /// Null while the view is empty.
    DisplayObject* icon() const { return _iconContainer->elementAt(0); }

    /// Moves the icon's centre, in half widths and half heights of the box: -1 is the near edge and 1 the far one.
    qreal iconOffsetX() const { return _iconOffset.x(); }
    qreal iconOffsetY() const { return _iconOffset.y(); }
    void setIconOffsetX(qreal offset);
    void setIconOffsetY(qreal offset);

    /// Degrees clockwise about the icon's centre.
    qreal iconRotation() const { return _iconContainer->rotation(); }
    void setIconRotation(qreal degrees) { _iconContainer->setRotation(degrees); }

    /// Leaves the view empty when the theme has no icon of the name.
    void refreshSkin(IDynamicSkinManager& manager) override;
    void destroy() override;

protected:
    void styleSet(const StyleId& style) override;

private:
    void changeIcon(std::unique_ptr<DisplayObject> icon);
    void fitIcon();

    DisplayObject* _iconContainer; ///< Its origin is the icon's centre.
    QPointF _iconOffset;
};

} // namespace ry
