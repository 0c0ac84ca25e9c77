#pragma once

#include "ryToolkit/layout/Group.h"

namespace ry {

class VGroup;

/// What the scroller of a table scrolls: a column for the rows and, over it, a header that stays at the top.
class TableViewport : public Group {
public:
    TableViewport();

    /// Its id is "container". It begins with "contentOffset", a spacer that is as high as the header while that shows.
    VGroup* container() const { return _container; }
    /// Adopts the header, and discards the one before.
    void setHeader(DisplayObject* header);

protected:
    void measure() override;
    void scrollPositionChanged() override;

private:
    VGroup* _container;
    DisplayObject* _contentOffset;
    Weak<DisplayObject> _header;
};

} // namespace ry
