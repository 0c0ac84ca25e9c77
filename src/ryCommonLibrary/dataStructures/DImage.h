#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// A photo: where its versions lie and what was drawn on it.
class DImage final : public DataStructure {
public:
    using DataStructure::DataStructure;

    QString rootURL() const { return getTextNode("rootURL"); }
    void setRootURL(const QString& text) { setTextNode("rootURL", text); }

    QString localURL() const { return getTextNode("localURL"); }
    void setLocalURL(const QString& text) { setTextNode("localURL", text); }

    QString editedURL() const { return getTextNode("editedURL"); }
    void setEditedURL(const QString& text) { setTextNode("editedURL", text); }

    QString currentURL() const { return getTextNode("currentURL"); }
    void setCurrentURL(const QString& text) { setTextNode("currentURL", text); }

    QString drawData() const { return getTextNode("drawData"); }
    void setDrawData(const QString& text) { setTextNode("drawData", text); }

    QString mediaID() const { return getTextNode("mediaID"); }
    void setMediaID(const QString& text) { setTextNode("mediaID", text); }
};

} // namespace ry
