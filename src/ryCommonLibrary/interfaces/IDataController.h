#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/xml/XML.h"

#include <memory>

namespace ry {

class DynamicWatcher;

/// The XML data layer and its process file. A path is a `storage:` URL, a `file:` URL or an absolute native path.
///
/// Dispatches `ErrorEvent::ERROR` when an automatic save fails, and then not again until a save has succeeded.
class IDataController : public virtual EventDispatcher {
public:
    /// The root element `data`, which has one child for each module.
    virtual XML dataLayer() const = 0;

    /// The root's child of that name, appended empty when there is none.
    virtual XML createModuleNode(const QString& name) = 0;
    /// Appends the element unless the root has a child of its name, and returns it either way.
    virtual XML appendModuleNode(const XML& node) = 0;
    /// Takes the root's child of that name out and returns it, or null. Its watchers first hear of a child `DELETE`.
    virtual XML deleteModuleNode(const QString& name) = 0;

    /// Reads the node's text as a dynamic string over the layer and keeps that text equal to the string's value, for as
    /// long as the watcher lives.
    [[nodiscard]] virtual std::unique_ptr<DynamicWatcher> setDynamicNode(const XML& node,
                                                                         bool sameValueDispatch = false) = 0;
    /// Makes every reference of every dynamic string walk its path from the root again.
    virtual void resetDynamicNodes() = 0;

    /// Replaces a file with the text in UTF-8, or with the bytes. After a failure the old file is intact.
    virtual Status saveFile(const QString& path, const QString& text) = 0;
    virtual Status saveFile(const QString& path, const QByteArray& bytes) = 0;

    /// Names the process file and writes the layer into it; "" turns saving off. From then on each change saves, unless
    /// its element is marked `noSave` or it only replaces a value. A replaced value is written with the next change
    /// that saves, or when the application is suspended or quits. The shell tells the user of a failed save, once for
    /// a run of failures, this one's included; the failure returned is for the caller's own course. Once the
    /// application is ending, another file is no longer named.
    virtual Status setDataSave(const QString& path) = 0;
    /// Moves a process folder, given with its trailing separator, aside: its name gets as many "x" as make it free. The
    /// cleaning at each start deletes only folders whose names begin with "x", so one set aside stays until the module
    /// deletes it.
    virtual Status closeCurrentProcess(const QString& path) = 0;
};

} // namespace ry
