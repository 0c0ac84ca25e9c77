#pragma once

#include "ryComponents/images/RyIconImage.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

/// The busy overlay: it covers its parent with a spinning icon, a text and a progress bar, and keeps the pointer from
/// what lies below. Its values may be set before it has a skin.
///
/// Styles: `background`, `backgroundAlpha` and `dynamicOverlayColor` for the overlay, `dynamicColor` for icon and bar,
/// `indicatorSize` for the icon's share of its box, and `blurParent`.
class RyLoadingIndicator : public Themed<Skinnable> {
public:
    static constexpr qreal noProgress = -1;

    SkinPart<RyLabel> loadingLabel{this, "loadingLabel"};
    SkinPart<Group> barGroup{this, "barGroup"};
    SkinPart<RyIconImage> icon{this, "icon"};

    RyLoadingIndicator();

    /// An empty text takes no room.
    void setInfoText(const QString& text);

    /// In percent; there is no bar while it is negative. The skin reads it on every frame.
    qreal progress() const { return _progress; }
    void setProgress(qreal percent) { _progress = percent; }
    /// Sets the progress, and shows or hides the bar without waiting for a frame.
    void setLoadingPercent(qreal percent);

    /// The height of the icon's box, in percent of the room that the skin gives it.
    qreal iconSize() const { return _iconSize; }
    void setIconSize(qreal percent);

    /// With the style `blurParent`, this calls `blurElement` for each sibling, even when the value stays the same.
    void setVisible(bool visible) override;
    /// Replaces another component's filter: by the blur while the indicator is visible, and else by none.
    void blurElement(DisplayObject& element) const;

    void destroy() override;

protected:
    void partAdded(const Part& part) override;

private:
    QString _infoText;
    qreal _progress = noProgress;
    qreal _iconSize = 100;
};

} // namespace ry
