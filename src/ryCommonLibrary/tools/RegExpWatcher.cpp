#include "ryCommonLibrary/tools/RegExpWatcher.h"

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"

namespace ry {

RegExpWatcher::RegExpWatcher(const QString& dynamicString, const QString& pattern, IDataController* dataController,
                             XML mirror)
    : _pattern(pattern)
    , _watcher(dataController->setDynamicNode(XML(QStringLiteral("dynEx"), dynamicString)))
    , _mirror(std::move(mirror))
{
    _watcher->setOwner([this] { test(); });
    test();
}

RegExpWatcher::RegExpWatcher(const XML& rule, IDataController* dataController, XML mirror)
    : RegExpWatcher(rule.child("dynExp").text(), rule.child("regExp").text(), dataController, std::move(mirror))
{
}

RegExpWatcher::~RegExpWatcher() = default;

void RegExpWatcher::destroy()
{
    _watcher.reset();
}

void RegExpWatcher::test()
{
    if (_pattern.test(_watcher->value()) == _value)
        return;
    _value = !_value;

    const Alive alive(*this);
    if (_mirror)
        _mirror.setText(_value ? QStringLiteral("true") : QStringLiteral("false"));
    if (alive && _watcher)
        dispatchEvent(Event::CHANGE);
}

} // namespace ry
