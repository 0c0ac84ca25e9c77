#pragma once

#include "ryClasses/RyDynamicComponent.h"
#include "ryComponents/lists/RyPager.h"

namespace ry {

/// Keeps a pager and its node (a `DPager`) in step, so that a URL can refer to the start index and the page size.
///
/// The structure's child `itemsPerPage` gives the size, and each structure starts on the first page of an empty list.
/// Dispatches `Event::CHANGE` when the user turns the page, and when a smaller total does.
class RyDCPager : public RyDynamicComponent {
public:
    SkinPart<RyPager> pager{this, "pager", Required};

    RyDCPager();

    /// These write the node, which the control then follows.
    void setItemsTotal(int count);
    void setStartIndex(int index);

    void destroy() override;

protected:
    void build(const XML& structure) override;
    void loadValue() override;
    void saveValue() override;
    void partAdded(const Part& part) override;
};

} // namespace ry
