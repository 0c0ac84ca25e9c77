#pragma once

#include "ryPlatform/xml/XML.h"

#include <memory>

namespace ry {

class IUIController;
class MediaPromiseImage;

/// What the files of an image node still lack: the local copy of a new source, the annotated copy of a new drawing, or
/// a picture that was handed over and lost before it was stored.
///
/// It is kept in the node, as an attribute of the entry concerned that is there only until the file is written. So it
/// outlasts the field and the application, and the next field on the node finishes the work or, for a lost picture,
/// says that there is none. Adding and settling both save the process file.
class ImageBacklog {
public:
    explicit ImageBacklog(XML node);

    bool hasSource() const;
    bool hasDrawing() const;
    /// The message that a lost picture was reported with; empty while none is lost.
    QString loss() const;

    /// These replace `rootURL` and `drawData`, and empty `mediaID`.
    void addSource(const QString& url) const;
    void addDrawing(const QString& drawData) const;
    /// Adds the picture as soon as its file is there, whatever becomes of the caller. A failure goes to the error
    /// dialog and is kept as a loss.
    void addSource(std::shared_ptr<MediaPromiseImage> picture, IUIController* uiController) const;

    /// Until a picture is stored, the node has none that counts.
    void addLoss(const QString& message) const;
    /// A picture shows, so nothing is lost any more.
    void forgetLoss() const;

    /// Goes back to the source that the present copies were made from.
    void withdrawSource() const;
    /// The node names the files that were lacking, and has a picture.
    void settle() const;

private:
    void add(const QString& entryName, const QString& text, const QString& mark, const QString& markValue) const;

    XML _node;
};

} // namespace ry
