#pragma once

#include "ryPlatform/xml/XML.h"

namespace ry {

/// What an `XML` handle refers to. Only this folder includes it.
struct XML::Node {
    QString name;
    QString text;
    std::vector<Attribute> attributes;
    std::vector<XML> children;
    std::weak_ptr<Node> parent;
    std::function<void(const XMLChange&)> notification;
};

} // namespace ry
