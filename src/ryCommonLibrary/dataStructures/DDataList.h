#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// How a data list is sorted, and which of its rows are selected or marked for information.
class DDataList : public DataStructure {
public:
    using DataStructure::DataStructure;

    QString sortProperty() const { return getTextNode("sortProperty"); }
    void setSortProperty(const QString& text) { setTextNode("sortProperty", text); }

    /// "ASC" or "DESC".
    QString sortDirection() const { return getTextNode("sortDirection"); }
    void setSortDirection(const QString& text) { setTextNode("sortDirection", text); }

    std::vector<XML> selectedItems() const { return getList("selectedItem"); }
    void addSelectedItem(const XML& item) { addToList("selectedItem", item); }
    void deleteSelectedItem(const XML& item) { deleteFromList("selectedItem", item); }

    std::vector<XML> infoItems() const { return getList("infoItem"); }
    void addInfoItem(const XML& item) { addToList("infoItem", item); }
    void deleteInfoItem(const XML& item) { deleteFromList("infoItem", item); }
};

} // namespace ry
