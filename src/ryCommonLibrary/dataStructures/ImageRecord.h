#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// The base of the inspection records that carry photos.
class ImageRecord : public DataStructure {
public:
    using DataStructure::DataStructure;

    /// The child `images`, whose content the module defines. It is appended when the record has none.
    XML images();
    /// Appends the element under the name `images`. If the record had exactly one such child, that one goes.
    void setImages(const XML& images);
};

} // namespace ry
