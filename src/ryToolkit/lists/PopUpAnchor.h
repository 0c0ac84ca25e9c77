#pragma once

#include "ryToolkit/layout/Group.h"

namespace ry {

/// Hangs a group from its own box, over all else: below the box, or above it when the group does not fit there and
/// finds more room above. The group is at least as wide as the box, takes on its scale and stays within the stage.
///
/// The anchor asks for no size and lets the pointer through.
class PopUpAnchor : public UIComponent {
public:
    PopUpAnchor();

    Group* popUp() const { return _popUp; }

protected:
    void layOut(QSizeF size) override;
    void arrived() override;

private:
    void place();

    Group* _popUp;
};

} // namespace ry
