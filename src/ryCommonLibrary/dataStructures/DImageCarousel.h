#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// A list of photos, each a child `image` in the shape of a `DImage`.
class DImageCarousel final : public DataStructure {
public:
    using DataStructure::DataStructure;

    std::vector<XML> images() const { return getList("image"); }
    void addImage(const XML& item) { addToList("image", item); }
    void deleteImage(const XML& item) { deleteFromList("image", item); }
};

} // namespace ry
