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

/// The first text in an element is a new answer and is worth a save; a correction can wait for the next one.
bool onlyReplacesValue(const XMLChange& change)
{
    const bool isFirstText = change.detail.isEmpty() && !change.value.isEmpty();
    return change.type == XMLChange::Type::TextSet && !isFirstText;
}

} // namespace

DataController::DataController()
{
    XMLMultipleNotifier::watchXML(_xml, this);
    for (const auto farewell : {Device::SUSPEND, Device::EXITING})
        Device::current().addEventListener(farewell, this, &DataController::saveUnsavedValues);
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
    const Result<QString> file = storage::resolve(path);
    return file ? files::replace(*file, bytes) : file.failure();
}

Status DataController::setDataSave(const QString& path)
{
    _savePath = path;
    _failureAnnounced = false;
    return writeProcessFile();
}

Status DataController::closeCurrentProcess(const QString& path)
{
    const Result<QString> resolved = storage::resolve(path);
    if (!resolved)
        return resolved.failure();
    const QString folder = QDir::cleanPath(*resolved);
    if (!QFileInfo(folder).isDir())
        return Failure{QStringLiteral("There is no process folder %1").arg(folder)};

    // This is the last chance for corrections to reach the file.
    if (const Result<QString> file = storage::resolve(_savePath); file && files::isInside(folder, *file))
        saveUnsavedValues();

    QString closed = folder + closedMark;
    while (QFileInfo::exists(closed))
        closed += closedMark;
    return files::move(folder, closed);
}

void DataController::xmlNotification(const XMLChange& change)
{
    if (change.target.flag("noSave"))
        return;
    _hasUnsavedValues = true;
    if (!onlyReplacesValue(change))
        autoSave();
}

Status DataController::writeProcessFile()
{
    if (_savePath.isEmpty())
        return {};
    Status saved = saveFile(_savePath, _xml.toUtf8());
    _hasUnsavedValues = !saved;
    return saved;
}

void DataController::autoSave()
{
    const Status saved = writeProcessFile();
    const bool wasAnnounced = std::exchange(_failureAnnounced, !saved);
    if (!saved && !wasAnnounced)
        dispatchEvent(ErrorEvent(saved.error()));
}

void DataController::saveUnsavedValues()
{
    // A process whose file is gone has been closed, and writing would bring it back.
    const Result<QString> file = storage::resolve(_savePath);
    if (_hasUnsavedValues && file && QFileInfo::exists(*file))
        autoSave();
}

} // namespace ry
