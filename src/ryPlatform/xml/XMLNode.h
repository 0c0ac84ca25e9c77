#pragma once

#include "ryPlatform/xml/XML.h"

#include <QHashFunctions>

namespace ry {

/// What an `XML` handle refers to. Only this folder includes it.
struct XML::Node {
    QString name;
    std::size_t nameHash = qHash(name); ///< Lets a search pass over most siblings without reading their names.
    QString text;
    std::vector<Attribute> attributes;
    std::vector<XML> children;
    std::weak_ptr<Node> parent;
    std::function<void(const XMLChange&)> notification;
};

} // namespace ry
