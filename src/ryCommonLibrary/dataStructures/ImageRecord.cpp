#include "ryCommonLibrary/dataStructures/ImageRecord.h"

namespace ry {

XML ImageRecord::images()
{
    return xml().ensureChild("images");
}

void ImageRecord::setImages(const XML& images)
{
    if (const std::vector<XML> present = getList("images"); present.size() == 1)
        present.front().remove();
    images.setName("images");
    if (images.parent() != xml())
        xml().append(images);
}

} // namespace ry
