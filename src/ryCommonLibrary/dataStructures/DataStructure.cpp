#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

DataStructure::DataStructure(XML node)
    : _xml(std::move(node))
{
}

QString DataStructure::getTextNode(QAnyStringView name) const
{
    return _xml.child(name).toString();
}

void DataStructure::setTextNode(const QString& name, const QString& text)
{
    _xml.setChildText(name, text);
}

std::vector<XML> DataStructure::getList(QAnyStringView name) const
{
    return _xml.children(name);
}

void DataStructure::addToList(const QString& name, const XML& item)
{
    item.setName(name);
    if (!item.parent().hasSameContent(_xml))
        _xml.append(item);
}

void DataStructure::deleteFromList(QAnyStringView name, const XML& item)
{
    for (const XML& entry : getList(name)) {
        if (entry.hasSameContent(item)) {
            entry.remove();
            return;
        }
    }
}

} // namespace ry
