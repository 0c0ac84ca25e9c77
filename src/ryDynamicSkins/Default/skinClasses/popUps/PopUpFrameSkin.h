#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryToolkit/layout/VGroup.h"
#include "ryToolkit/skins/Skin.h"

namespace ry {

class Line;
class Rect;
class RyButton;
class RyLabel;

/// The frame that the built-in theme draws every dialog in: a veil over the whole layer and, in its middle, a box with
/// a title bar. The host scales the box down to fit. A dialog's skin adds its content and its own sizes:
///
///     RyFooSkin::RyFooSkin()
///         : PopUpFrameSkin({.titleButton = true})
///     {
///         _list = body()->add<VGroup>("listGroup");
///         _accept = addButtonClose(addFooter());
///     }
///
///     void RyFooSkin::applySizes(const Sizes& sizes)
///     {
///         _list->setPadding(sizes.margin());
///         _accept->setHeight(sizes.button());
///     }
///
/// One that needs its host's own operations derives from `SkinFor<Host, PopUpFrameSkin>`.
class PopUpFrameSkin : public SkinFor<RyPopUp> {
public:
    struct Options {
        /// Puts `buttonCancel` at the right end of the title bar.
        bool titleButton = false;
        /// Off for a host that listens to `buttonCancel` and `buttonClose` itself. Otherwise a tap on them calls its
        /// `cancel` and `close`.
        bool passesTaps = true;
        /// Off for a box that must never be scaled. The skin then has no `contentGroup`.
        bool scalesToFit = true;
    };

    explicit PopUpFrameSkin(const Options& options);

protected:
    /// Whole pixels in multiples of the skin's font size.
    struct Sizes {
        qreal fontSize;

        qreal times(qreal factor) const { return std::trunc(factor * fontSize); }
        qreal button() const { return times(2); }
        qreal title() const { return button() - 1; }
        qreal margin() const { return times(0.8); }
    };

    /// Sizes the content; the frame has sized the title bar. It runs once the skin has its host, whose font size it
    /// then keeps, and again whenever `fontSize` is set on the skin itself.
    virtual void applySizes(const Sizes& /*sizes*/) {}
    Sizes sizes() const { return {fontSize()}; }
    /// What is left of the skin for `body`, before any scaling. Where the screen is small for the font, it reckons with
    /// a box that will be scaled down.
    QSizeF roomForBody() const;
    /// How wide content may be, with `beside` pixels of the box next to it, so that the box is not scaled down so far
    /// that its buttons would be hard to hit. A phone screen is narrow for that, and the content gives way first.
    qreal widthForTaps(qreal beside) const;

    /// How wide the box must be to show the title on one line, or the room for the box where that is less. The title
    /// widens a box of no set width by itself; a skin that sets one takes this into account.
    qreal titleWidth() const;

    /// The box.
    Group* innerGroup() const { return _innerGroup; }
    /// The column under the title bar, without gaps and as wide as the box.
    VGroup* body() const { return _body; }
    /// The title, which is translated and wraps where the box is narrower.
    RyLabel* label() const { return _label; }
    /// Null in a skin that has none.
    RyButton* buttonCancel() const { return _buttonCancel; }

    /// Ends the body with a row for buttons, which keeps the frame's margin at the sides and below.
    Group& addFooter(const QString& id = {});
    /// These add the dismiss button, for a skin without a title button, and the emphasised accept button. The caller
    /// sizes them.
    RyButton* addButtonCancel(Group& parent);
    RyButton* addButtonClose(Group& parent);

    void createChildren() override;
    void styleSet(const StyleId& style) override;
    void layOut(QSizeF size) override;

private:
    Group* addContentGroup();
    void addBox(Group& parent);
    void addBackdrop();
    void applyFrameSizes(const Sizes& sizes);
    void applyColors();

    Options _options;
    Rect* _veil = nullptr;
    Rect* _border = nullptr;
    Rect* _area = nullptr;
    Rect* _titleBar = nullptr;
    Line* _titleSeparator = nullptr;
    Group* _innerGroup = nullptr;
    VGroup* _body = nullptr;
    LinearGroup* _footer = nullptr;
    RyLabel* _label = nullptr;
    RyButton* _buttonCancel = nullptr;
};

} // namespace ry
