#include "ryCore/dataManager/DataController.h"

#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QDir>
#include <QFileInfo>

namespace ry {
namespace {

constexpr QChar closedMark = u'x';

/// The first text in an element is a new answer and is worth a save; a correction can wait for the next one. A text
/// that takes the place of child elements cannot: if it waited, they would come back after a crash.
bool onlyReplacesValue(const XMLChange& change)
{
    const bool isFirstText = change.detail.isEmpty() && !change.value.isEmpty();
    return change.type == XMLChange::Type::TextSet && !isFirstText && !change.dropsChildren;
}

Status replaceInStorage(const QString& path, const QByteArray& bytes, files::Durability durability)
{
    const Result<QString> file = storage::resolve(path);
    return file ? files::replace(*file, bytes, durability) : file.failure();
}

} // namespace

DataController::DataController()
{
    XMLMultipleNotifier::watchXML(_xml, this);
    Device& device = Device::current();
    device.addEventListener(Device::SUSPEND, this, &DataController::saveUnsavedValues);
    device.addEventListener(Device::QUITTING, this, &DataController::saveBeforeQuitting);
    device.addEventListener(Device::EXITING, this, &DataController::saveAtExit);
}

XML DataController::createModuleNode(const QString& name)
{
    return _xml.ensureChild(name);
}

XML DataController::appendModuleNode(const XML& node)
{
    if (!_xml.child(node.name()))
        return _xml.append(node);
    trace(QStringLiteral("ERROR: Module-Data already exsists!"));
    return node;
}

XML DataController::deleteModuleNode(const QString& name)
{
    XML node = _xml.child(name);
    if (!node) {
        trace(QStringLiteral("ERROR: Module-Data not found!"));
        return {};
    }
    // The removal is announced to the root alone; this tells those who watch the node.
    node.append(XML(QStringLiteral("DELETE")));
    node.remove();
    return node;
}

std::unique_ptr<DynamicWatcher> DataController::setDynamicNode(const XML& node, bool sameValueDispatch)
{
    return std::make_unique<DynamicWatcher>(_xml, node, sameValueDispatch);
}

void DataController::resetDynamicNodes()
{
    XMLMultipleNotifier::resetDataNodes(_xml);
}

Status DataController::saveFile(const QString& path, const QString& text)
{
    return saveFile(path, text.toUtf8());
}

Status DataController::saveFile(const QString& path, const QByteArray& bytes)
{
    return replaceInStorage(path, bytes, files::Durability::Disk);
}

Status DataController::setDataSave(const QString& path)
{
    // What is still delivered as the application ends may not bring a process file back, as after a reset that has
    // emptied the storage: a kill in that moment would leave it naming files that are gone.
    if (!path.isEmpty() && path != _savePath && Device::current().isEnding())
        return Failure{QStringLiteral("The application is ending, so %1 is not written").arg(path)};
    // Another file is another story, and its first failure is news.
    if (path != std::exchange(_savePath, path))
        _failureAnnounced = false;
    return autoSave();
}

Status DataController::closeCurrentProcess(const QString& path)
{
    const Result<QString> resolved = storage::resolve(path);
    if (!resolved)
        return resolved.failure();
    const QString folder = QDir::cleanPath(*resolved);
    if (!QFileInfo(folder).isDir())
        return Failure{QStringLiteral("There is no process folder %1").arg(folder)};

    const Result<QString> file = storage::resolve(_savePath);
    const bool savesInside = file && files::isInside(folder, *file);
    // This is the last chance for corrections to reach the file.
    if (savesInside)
        saveUnsavedValues();

    QString closed = folder + closedMark;
    while (QFileInfo::exists(closed))
        closed += closedMark;
    Status moved = files::move(folder, closed);
    // A later save would make the closed process anew, under its old name.
    if (moved && savesInside) {
        _savePath.clear();
        _hasUnsavedValues = false;
    }
    return moved;
}

void DataController::xmlNotification(const XMLChange& change)
{
    if (change.target.flag("noSave"))
        return;
    _hasUnsavedValues = true;
    if (!onlyReplacesValue(change))
        static_cast<void>(autoSave());
}

Status DataController::writeProcessFile(files::Durability durability)
{
    if (_savePath.isEmpty()) {
        _hasUnsavedValues = false;
        return {};
    }
    Status saved = replaceInStorage(_savePath, _xml.toUtf8(), durability);
    _hasUnsavedValues = !saved;
    if (saved)
        _quitHeld = false;
    return saved;
}

Status DataController::autoSave()
{
    Status saved = writeProcessFile();
    const bool wasAnnounced = std::exchange(_failureAnnounced, !saved);
    if (!saved && !wasAnnounced)
        announce(saved.failure());
    return saved;
}

void DataController::announce(const Failure& failure, int code)
{
    ErrorEvent error(failure.text, code);
    error.remedy = failure.remedy;
    dispatchEvent(error);
}

bool DataController::hasUnsavedValues() const
{
    // A process file that is gone has been deleted on purpose, and writing would bring it back.
    const Result<QString> file = storage::resolve(_savePath);
    return _hasUnsavedValues && file && QFileInfo::exists(*file);
}

void DataController::saveUnsavedValues()
{
    if (hasUnsavedValues())
        static_cast<void>(autoSave());
}

void DataController::saveBeforeQuitting(Event& quitting)
{
    // The system need not wait for the disk: what it holds outlives the program.
    if (!hasUnsavedValues())
        return;
    const Status saved = writeProcessFile(files::Durability::System);
    // Told once, the user may make room and quit again, or quit again and leave the values behind.
    if (saved || std::exchange(_quitHeld, true) || !hasEventListener(ErrorEvent::ERROR))
        return;
    quitting.preventDefault();
    announce(saved.failure(), quitWouldLoseValues);
}

void DataController::saveAtExit()
{
    if (!hasUnsavedValues())
        return;
    if (const Status saved = writeProcessFile(files::Durability::System); !saved)
        trace(QStringLiteral("The values entered since the last save are lost: %1").arg(saved.error()));
}

} // namespace ry
