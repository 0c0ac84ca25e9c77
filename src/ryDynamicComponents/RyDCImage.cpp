#include "ryDynamicComponents/RyDCImage.h"

#include "CommonWorkers/ImageSize.h"
#include "ryCommonLibrary/dataStructures/DImage.h"
#include "ryCommonLibrary/tools/MediaPromiseImage.h"
#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryCommonLibrary/tools/workers/RyWorker.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryComponents/ryDrawingTool/DrawData.h"
#include "ryDynamicComponents/ImageBacklog.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/xml/XMLChange.h"
#include "ryPopUps/RyPopUpImage.h"

#include <QFileInfo>

namespace ry {
namespace {

constexpr QLatin1String unreadableMessage("ERROR_LOADING_IMAGE");
constexpr QLatin1String unconvertedMessage("ERROR_CONVERTING_IMAGE");
constexpr QLatin1String missingFileMessage("ERROR_IMAGE_FILE_MISSING");
constexpr QLatin1String unreadableFileMessage("ERROR_IMAGE_FILE_UNREADABLE");
constexpr QLatin1String badSizeMessage("ERROR_IMAGE_SIZE");

} // namespace

std::optional<RyDCImage::Complaint> RyDCImage::problemWithFile(const QString& url)
{
    const Result<QString> path = storage::resolve(url);
    if (!path)
        return std::nullopt;
    const QFileInfo file(*path);
    if (!file.exists())
        return Complaint{missingFileMessage, "There is no file " + *path};
    if (!file.isFile() || !file.isReadable())
        return Complaint{unreadableFileMessage, "Cannot read " + *path};
    return std::nullopt;
}

namespace {

/// A request takes its URL as a dynamic string. The name of a file must come through that as it is.
QString requestURL(const QString& url)
{
    const QString file = ImageCopies::existingFile(url);
    return file.isEmpty() ? url : storage::urlOf(file);
}

} // namespace

RyDCImage::RyDCImage()
    : _imageSize(defaultImageSize)
{
    useDataStructure<DImage>();
    useSkin(QStringLiteral("RyDCImageSkin"));
    Skinnable::setCurrentState(State::empty);
}

RyDCImage::~RyDCImage()
{
    leaveHandedPictureToNode();
}

void RyDCImage::build(const XML& structure)
{
    _imageSize = imageSizeIn(structure);
    if (const XML path = structure.child("imageStoragePath"))
        setImageStoragePath(path.text());
}

void RyDCImage::setImageStoragePath(const QString& path)
{
    if (path.isEmpty() || !dataController())
        _storagePath.reset();
    else if (!_storagePath || _storagePath->input() != path)
        _storagePath = dataController()->setDynamicNode(XML("imageStoragePath", path));
}

void RyDCImage::partAdded(const Part& part)
{
    RyDynamicComponent::partAdded(part);
    if (part.is(image)) {
        image->addEventListener(MouseEvent::CLICK, this, &RyDCImage::openEditor);
        listenForOutcome(*image.get(), this, &RyDCImage::decoded);
    } else if (part.is(refreshButton)) {
        refreshButton->addEventListener(MouseEvent::CLICK, this, &RyDCImage::loadValue);
    }
}

void RyDCImage::xmlNotification(const XMLChange& change)
{
    // Loading writes this entry and never reads it. Heeding it would keep two fields on one node busy for ever.
    if (change.target.name() != u"currentURL")
        RyDynamicComponent::xmlNotification(change);
}

void RyDCImage::destroy()
{
    RyDynamicComponent::destroy();
    stopWork();
    leaveHandedPictureToNode();
    takeHandedPicture();
    _editor.hide();
    _storagePath.reset();
    _localCopy.clear();
    for (UIComponent* part : std::initializer_list<UIComponent*>{image.get(), refreshButton.get(), refreshIcon.get(),
                                                                 loadingIndicator.get()}) {
        if (part)
            part->destroy();
    }
}

// The state

bool RyDCImage::valid() const
{
    return currentState() == State::normal || currentState() == State::empty;
}

void RyDCImage::setCurrentState(State state)
{
    enter(state);
}

bool RyDCImage::enter(State state)
{
    RyDynamicComponent::setCurrentState(state);
    return dispatchEvent(Event::CHANGE) && dataXML();
}

bool RyDCImage::clear()
{
    stopWork();
    _localCopy.clear();
    _shown = Version::Local;
    if (image)
        image->setSource(QImage());
    // A load may never end, and the node must not be left naming the photo without its annotations.
    const bool namesEditedCopy = hasCopy(Version::Edited) && node().currentURL() == node().editedURL();
    if (!enter(State::empty))
        return false;
    if (namesEditedCopy)
        return true;
    return saveCurrentURL();
}

bool RyDCImage::saveCurrentURL()
{
    return writeNode<DImage>([url = urlOf(_shown)](DImage& photo) { photo.setCurrentURL(url); });
}

void RyDCImage::fail(const QString& message, const QString& reason)
{
    const Weak<IUIController> ui = uiController();
    trace("An image field has failed: " + reason);
    giveUp();
    if (ui)
        ui->showError(message);
}

void RyDCImage::giveUp()
{
    // A new picture that cannot be had must not keep the former one out of reach.
    const auto withdraw = [](DImage& photo) { ImageBacklog(photo.xml()).withdrawSource(); };
    if (hasCopy(Version::Local) && !writeNode<DImage>(withdraw))
        return;
    if (!clear())
        return;
    // Unlike a load, which may yet end, a failure leaves the node naming the local copy.
    if (saveCurrentURL())
        enter(State::refresh);
}

void RyDCImage::stopWork()
{
    _work = Idle{};
}

void RyDCImage::followBinding()
{
    if (_boundNode == dataXML())
        return;
    leaveHandedPictureToNode();
    _boundNode = dataXML();
    _undecodableURL.clear();
    _lostPicture = {};
}

// Loading

void RyDCImage::loadValue()
{
    followBinding();
    if (clear())
        load();
}

void RyDCImage::load()
{
    const ImageBacklog backlog(dataXML());
    if (_handedPicture)
        enter(State::loading);
    else if (backlog.hasSource())
        request(Version::Source);
    else if (_localCopy.isEmpty())
        request(hasCopy(Version::Local) ? Version::Local : Version::Source);
    else if (backlog.hasDrawing())
        renderEdit();
    else if (hasCopy(Version::Edited))
        request(Version::Edited);
    else
        show(Version::Local, _localCopy);
}

void RyDCImage::request(Version version)
{
    stopWork();
    if (!dataController())
        return;
    constexpr bool autoRequest = false;
    constexpr bool resetsTimeout = false;
    auto request = std::make_unique<ServerRequest>(requestURL(urlOf(version)), dataController(), uiController(),
                                                   autoRequest, resetsTimeout);
    if (request->currentURL().isEmpty())
        return repeatLostPicture();
    if (const std::optional<Complaint> problem = problemWithFile(request->currentURL()))
        return fail(problem->message, problem->reason);
    if (!enter(State::loading))
        return;

    request->setExpectsFile(true);
    request->addEventListener(Event::COMPLETE, this, [this, version] { answered(version); });
    request->addEventListener(ErrorEvent::ERROR, this, &RyDCImage::giveUp); // The request tells the user.
    ServerRequest& sent = *request;
    _work = Fetching{std::move(request)};
    sent.makeRequest();
}

void RyDCImage::answered(Version version)
{
    const QByteArray picture = std::get<Fetching>(_work).request->data().bytes();
    stopWork();
    if (picture.isEmpty()) {
        fail(unreadableMessage, "The answer is empty.");
    } else if (storagePath().isEmpty()) {
        // Such a field keeps no copies, so a new source is settled as soon as it has come.
        const bool settlesSource = version == Version::Source && ImageBacklog(dataXML()).hasSource();
        if (settlesSource && !nameCopy(Version::Local, {}))
            return;
        show(Version::Source, picture);
    } else if (version == Version::Source) {
        convert(Version::Local, picture, _imageSize);
    } else if (version == Version::Local) {
        _localCopy = picture;
        load();
    } else {
        show(Version::Edited, picture);
    }
}

void RyDCImage::show(Version version, const QByteArray& picture)
{
    _shown = version;
    if (image)
        image->setSource(picture);
}

void RyDCImage::decoded(const Status& outcome)
{
    if (!std::holds_alternative<Idle>(_work) || _handedPicture)
        return; // Another picture is already on its way.
    if (!outcome) {
        _undecodableURL = urlOf(_shown);
        fail(unreadableMessage, outcome.error());
    } else if (saveCurrentURL()) {
        _lostPicture = {};
        enter(State::normal);
    }
}

// Writing the copies

void RyDCImage::convert(Version version, const QByteArray& picture, const QString& size)
{
    if (const Result<QSize> valid = parseImageSize(size); !valid)
        return fail(badSizeMessage, valid.error());
    const bool isRaw = version == Version::Edited;
    const ImageCopies copies(storagePath());
    const Result<ImageCopies::File> target = isRaw ? copies.nextEdited() : copies.local();
    if (!target)
        return fail(unconvertedMessage, target.error());

    auto converter = std::make_unique<RyWorker>(Workers::imageConverter, true);
    converter->addEventListener(Event::COMPLETE, this, [this, version, url = target->url] { converted(version, url); });
    converter->addEventListener(ErrorEvent::ERROR, this,
                                [this](const ErrorEvent& error) { fail(unconvertedMessage, error.text); });
    RyWorker& started = *converter;
    _work = Converting{std::move(converter)};
    started.start({picture, size, isRaw, target->path, isRaw ? QString() : drawnSize()});
}

QString RyDCImage::drawnSize() const
{
    // A new source drops the drawing.
    if (ImageBacklog(dataXML()).hasSource())
        return {};
    const QSize bounds = DrawData::parse(node().drawData()).bounds.toSize();
    return bounds.isEmpty() ? QString() : QStringLiteral("%1x%2").arg(bounds.width()).arg(bounds.height());
}

void RyDCImage::converted(Version version, const QString& url)
{
    stopWork();
    _undecodableURL.clear();
    if (nameCopy(version, url))
        load();
}

/// Enters a copy that has been written into the node, and deletes the annotated copy that it makes obsolete.
bool RyDCImage::nameCopy(Version version, const QString& url)
{
    // A local copy that had gone missing is the same picture again. On another one the annotations mean nothing.
    if (version == Version::Local && !ImageBacklog(dataXML()).hasSource()) {
        return writeNode<DImage>([url](DImage& photo) {
            photo.setCurrentURL(url);
            photo.setLocalURL(url);
        });
    }

    const QString former = node().editedURL();
    const bool isShared = former == url || former == node().localURL() || former == node().rootURL();
    const ImageCopies copies(storagePath());
    const bool isAlive = writeNode<DImage>([=](DImage& photo) {
        photo.setCurrentURL(url);
        if (version == Version::Edited) {
            photo.setEditedURL(url);
        } else {
            photo.setLocalURL(url);
            for (const char* name : {"editedURL", "drawData"}) {
                if (const XML entry = photo.xml().child(name))
                    entry.setText({});
            }
        }
        // This saves the process file, which so stops naming the former copy before that is deleted.
        ImageBacklog(photo.xml()).settle();
    });
    if (!isShared)
        copies.removeEdited(former);
    return isAlive;
}

// Annotating

void RyDCImage::openEditor()
{
    if (_localCopy.isEmpty() || !editable() || !uiController())
        return;
    auto* dialog = _editor.show<RyPopUpImage>(*uiController(), [this, opened = dataXML()](RyPopUpImage& accepted) {
        // The field may have been bound to another photo under the open dialog.
        const QString drawData = accepted.drawPanel->drawData();
        if (opened == dataXML())
            acceptEdit(drawData);
        else if (drawData != DImage(opened).drawData())
            ImageBacklog(opened).addDrawing(drawData);
    });
    dialog->initControllers(dataController(), uiController());
    dialog->drawPanel->init(_localCopy, node().drawData());
    dialog->setStructureXML(XML("structure", {XML("label", label())}));
}

void RyDCImage::acceptEdit(const QString& drawData)
{
    // The same drawing needs rendering only when its copy has gone missing.
    if (drawData.isEmpty() || (drawData == node().drawData() && hasCopy(Version::Edited)))
        return;
    const bool isAlive =
        writeNode<DImage>([drawData](DImage& photo) { ImageBacklog(photo.xml()).addDrawing(drawData); });
    // A reload that began under the open dialog renders the drawing once it has the local copy again.
    if (isAlive && !_localCopy.isEmpty())
        renderEdit();
}

void RyDCImage::renderEdit()
{
    stopWork();
    if (!enter(State::loading))
        return;
    auto tool = std::make_unique<RyDrawingTool>();
    listenForOutcome(*tool, this, &RyDCImage::rendered);
    RyDrawingTool& renderer = *tool;
    _work = Rendering{std::move(tool)};
    renderer.init(_localCopy, node().drawData());
    renderer.createEditedBitmap();
}

void RyDCImage::rendered(const Status& outcome)
{
    // The tool reports from within its decoder, so it must outlive this call.
    RyDrawingTool* tool = std::get<Rendering>(_work).tool.release();
    stopWork();
    tool->discard();
    if (outcome)
        return convert(Version::Edited, tool->data(), tool->imageSize());
    _undecodableURL = urlOf(Version::Local);
    fail(unreadableMessage, outcome.error());
}

// A new picture

void RyDCImage::setMediaPromiseImage(std::shared_ptr<MediaPromiseImage> picture)
{
    if (!picture)
        return;
    followBinding();
    takeHandedPicture();
    _lostPicture = {};
    _handedPicture = std::move(picture);
    if (!_handedPicture->file().isEmpty())
        return mediaPromiseImageReady();
    listenForOutcome(*_handedPicture, this, &RyDCImage::handedOver);
    stopWork();
    enter(State::loading);
}

void RyDCImage::handedOver(const Status& outcome)
{
    if (outcome)
        return mediaPromiseImageReady();
    const bool isUnreadable = takeHandedPicture()->isUnreadable();
    // The record converts to the size that the field's owner gave it, and that is most likely the field's own.
    const bool hasSize = bool(parseImageSize(_imageSize));
    _lostPicture = {isUnreadable ? unreadableFileMessage
                    : hasSize    ? unconvertedMessage
                                 : badSizeMessage,
                    outcome.error()};
    fail(_lostPicture.message, _lostPicture.reason);
}

void RyDCImage::repeatLostPicture()
{
    // The picture has gone with its record, and the user must hear of that again rather than see an empty field.
    if (!_lostPicture.message.isEmpty())
        fail(_lostPicture.message, "Still lost: " + _lostPicture.reason);
}

void RyDCImage::mediaPromiseImageReady()
{
    followBinding();
    if (!_handedPicture || _handedPicture->file().isEmpty())
        return;
    const QString url = storage::urlOf(takeHandedPicture()->file());
    _editor.hide();
    _localCopy.clear();
    _shown = Version::Local;
    const bool isAlive = writeNode<DImage>([url](DImage& photo) { ImageBacklog(photo.xml()).addSource(url); });
    if (isAlive && childrenReady())
        load();
}

std::shared_ptr<MediaPromiseImage> RyDCImage::takeHandedPicture()
{
    if (_handedPicture)
        _handedPicture->removeEventListeners(this);
    return std::exchange(_handedPicture, nullptr);
}

void RyDCImage::leaveHandedPictureToNode()
{
    if (_handedPicture && _boundNode)
        ImageBacklog(_boundNode).addSource(takeHandedPicture(), uiController());
}

// The node

DImage RyDCImage::node() const
{
    return DImage(dataXML());
}

QString RyDCImage::urlOf(Version version) const
{
    const DImage photo = node();
    return version == Version::Source ? photo.rootURL()
         : version == Version::Local  ? photo.localURL()
                                      : photo.editedURL();
}

bool RyDCImage::hasCopy(Version version) const
{
    const QString url = urlOf(version);
    return url != _undecodableURL && !ImageCopies::existingFile(url).isEmpty();
}

QString RyDCImage::storagePath() const
{
    return _storagePath ? _storagePath->value() : QString();
}

} // namespace ry
