#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/lists/ItemRenderer.h"

namespace ry {

/// A stack of rows of one height. It makes renderers only for the rows in view and hands them on as the view moves, so
/// a long stack costs no more than a short one.
///
/// One further renderer, the sample, never shows. All rows take its size, so that scrolling cannot change what the
/// group asks for.
class RecyclingGroup : public Group {
public:
    static constexpr int noIndex = -1;

    virtual int rowCount() const = 0;

    /// Null for a row that is out of view.
    ItemRenderer* rendererAt(int index) const;
    /// The row in which an element lies, or `noIndex`. From `rowsChanged` to the next layout, none lies in any.
    int indexOf(const DisplayObject* element) const;

protected:
    /// Each row reaches that far under the next.
    explicit RecyclingGroup(qreal rowOverlap = 0);

    /// May give none, as long as there is nothing to show.
    virtual std::unique_ptr<ItemRenderer> createRenderer() = 0;
    /// The renderer may have shown any other row before.
    virtual void fill(ItemRenderer& renderer, int index) = 0;
    /// Gives the sample the content that needs the most room.
    virtual void fillSample(ItemRenderer& sample) = 0;

    /// Has the sample and the rows in view filled again.
    void rowsChanged();
    /// The same, with new renderers.
    void discardRenderers();

    /// Null until the first commit at which there is something to show.
    ItemRenderer* sample() const { return _sample.renderer; }
    /// From the top of one row to the top of the next; 0 until the sample has a height.
    qreal rowPitch() const;
    std::vector<ItemRenderer*> renderersInView() const;
    /// Fills and places the rows within that band, and hides the other renderers. It belongs in `layOut`.
    void showRows(qreal top, qreal height);

    void commitProperties() override;

private:
    using Group::setLayout;

    struct Slot {
        Weak<ItemRenderer> renderer;
        int index = noIndex; ///< Of the row that the renderer is filled with.
    };

    bool ensureRenderer(Slot& slot);

    qreal _rowOverlap;
    Slot _sample;
    std::vector<Slot> _slots; ///< Row n uses slot n modulo their number, and so keeps it while it stays in view.
};

} // namespace ry
