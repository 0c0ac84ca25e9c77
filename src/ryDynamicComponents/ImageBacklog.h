#pragma once

#include "ryPlatform/xml/XML.h"

#include <memory>

namespace ry {

class IUIController;
class MediaPromiseImage;

/// What the files of an image node still lack: the local copy of a new source, or the annotated copy of a new drawing.
///
/// It is kept in the node, as an attribute of the entry concerned that is there only until the file is written. So it
/// outlasts the field and the application, and the next field on the node finishes the work. Adding and settling both
/// save the process file.
class ImageBacklog {
public:
    explicit ImageBacklog(XML node);

    bool hasSource() const;
    bool hasDrawing() const;

    /// These replace `rootURL` and `drawData`, and empty `mediaID`.
    void addSource(const QString& url) const;
    void addDrawing(const QString& drawData) const;
    /// Adds the picture as soon as its file is there, whatever becomes of the caller. A failure goes to the error
    /// dialog.
    void addSource(std::shared_ptr<MediaPromiseImage> picture, IUIController* uiController) const;

    /// Goes back to the source that the present copies were made from.
    void withdrawSource() const;
    /// The node names the files that were lacking.
    void settle() const;

private:
    void add(const QString& entryName, const QString& text, const QString& mark, const QString& markValue) const;

    XML _node;
};

} // namespace ry
