#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/layout/VGroup.h"

namespace ry {

/// Shows one of its sections at a time. When its creation is complete it takes each element as a section, puts a header
/// button with the section's translated `name` before it, and opens the first. Add and remove no element after that.
///
/// The styles `dynamicButtonSkin` and `defaultButtonSkin` name the skin of the headers.
class RyAccordion : public Themed<VGroup> {
public:
    RyAccordion();

    /// Opens that section and closes the others. An index without a section does nothing.
    void selectTab(int index);

private:
    void addHeaders();

    int _sectionCount = 0;
};

} // namespace ry
