/*
 * Holds what one row shows: new data is announced every time it is set, a label is rewritten only
 * when it differs.
 */
#include "ryToolkit/lists/ItemRenderer.h"

#include "ryToolkit/text/Label.h"

namespace ry {

void ItemRenderer::setData(const QJsonValue& data)
{
    _data = data;
    dataChanged();
    dispatchEvent(DATA_CHANGE);
}

void ItemRenderer::setLabel(const QString& label)
{
    if (label == _label)
        return;
    _label = label;
    showLabel();
}

void ItemRenderer::showLabel()
{
    if (labelDisplay)
        labelDisplay->setText(_label);
}

} // namespace ry
