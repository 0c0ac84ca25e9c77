#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// The position of a pager. A field that holds no number reads as 0.
class DPager : public DataStructure {
public:
    using DataStructure::DataStructure;

    int startIndex() const { return xml().child("startIndex").toInt(); }
    void setStartIndex(int number) { setTextNode("startIndex", QString::number(number)); }

    int itemsPerPage() const { return xml().child("itemsPerPage").toInt(); }
    void setItemsPerPage(int number) { setTextNode("itemsPerPage", QString::number(number)); }

    int itemsTotal() const { return xml().child("itemsTotal").toInt(); }
    void setItemsTotal(int number) { setTextNode("itemsTotal", QString::number(number)); }
};

} // namespace ry
