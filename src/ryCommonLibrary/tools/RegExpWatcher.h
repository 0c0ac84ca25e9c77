#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/text/RegExp.h"
#include "ryPlatform/xml/XML.h"

#include <memory>

namespace ry {

class DynamicWatcher;
class IDataController;

/// A flag that says whether a pattern matches a dynamic string, and so follows the data. Dispatches `Event::CHANGE` on
/// each flip. The first result is there after construction.
class RegExpWatcher : public virtual EventDispatcher {
public:
    /// Each flip writes "true" or "false" into the mirror node. The flag starts as false, so a first result of false
    /// leaves the mirror as it is.
    RegExpWatcher(const QString& dynamicString, const QString& pattern, IDataController* dataController,
                  XML mirror = {});
    /// For a rule of the structure, such as `visibleExp`, whose children `dynExp` and `regExp` hold the two texts.
    RegExpWatcher(const XML& rule, IDataController* dataController, XML mirror = {});
    ~RegExpWatcher() override;

    bool value() const { return _value; }

    /// Stops following the data; the value stays as it is. Deleting the flag does so too.
    void destroy();

    /// Does nothing; feature modules may still call it.
    void transferMathLogic(const QString& /*text*/) {}

private:
    void test();

    RegExp _pattern;
    std::unique_ptr<DynamicWatcher> _watcher;
    XML _mirror;
    bool _value = false;
};

} // namespace ry
