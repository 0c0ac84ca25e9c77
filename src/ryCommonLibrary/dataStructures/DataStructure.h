#pragma once

#include "ryCommonLibrary/interfaces/IDataStructure.h"

namespace ry {

/// The base of the typed views. Their fields are child elements: reading a missing one gives "" and creates nothing,
/// and the first write appends it.
class DataStructure : public IDataStructure {
public:
    explicit DataStructure(XML node = {});

    XML xml() const override { return _xml; }
    void setXml(const XML& node) override { _xml = node; }

    QString value() const override { return {}; }
    void setLabel(const QString& label) override { setTextNode("label", label); }

protected:
    QString getTextNode(QAnyStringView name) const;
    void setTextNode(const QString& name, const QString& text);

    std::vector<XML> getList(QAnyStringView name) const;
    /// Gives the item the list's name and appends it, unless its parent already equals the node in content.
    void addToList(const QString& name, const XML& item);
    /// Deletes the first child of that name that equals the item in content.
    void deleteFromList(QAnyStringView name, const XML& item);

private:
    XML _xml;
};

} // namespace ry
