#include "ryDynamicComponents/RyDCImage.h"
#include "ryClasses/StructureVocabulary.h"

#include "CommonWorkers/ImageSize.h"
#include "CommonWorkers/RyWorkerImageConverter.h"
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

[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<RyDCImage>({"imageSize", "imageStoragePath"});

constexpr QLatin1String unreadableMessage("ERROR_LOADING_IMAGE");
constexpr QLatin1String unconvertedMessage = RyWorkerImageConverter::failedMessage;
constexpr QLatin1String missingFileMessage("ERROR_IMAGE_FILE_MISSING");
constexpr QLatin1String unreadableFileMessage("ERROR_IMAGE_FILE_UNREADABLE");
constexpr QLatin1String badSizeMessage = RyWorkerImageConverter::sizeMessage;
constexpr QLatin1String emptyFileMessage = RyWorkerImageConverter::emptyMessage;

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
    // A request would take the empty answer for a lost connection.
    if (file.size() == 0)
        return Complaint{emptyFileMessage, "The file is empty: " + *path};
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
    leaveHandedPictureToNode();
    takeHandedPicture();
    _state = {};
    _editor.hide();
    _storagePath.reset();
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

/// The one place that lets listeners hear of the field's state, and they may destroy or delete it. Whatever the field
/// does after that is the next step, which runs only while the field is still there and bound.
void RyDCImage::enter(State state, const std::function<void()>& next)
{
    RyDynamicComponent::setCurrentState(state);
    if (dispatchEvent(Event::CHANGE) && dataXML() && next)
        next();
}

void RyDCImage::clear(const std::function<void()>& next)
{
    // A picture on its way is no work of a load, and a load waits for it.
    if (!std::holds_alternative<Awaiting>(_state.phase))
        _state.phase = Idle{};
    _state.localCopy.clear();
    if (image)
        image->setSource(QImage());
    // A load may never end, and the node must not be left naming the photo without its annotations.
    const bool keepsEditedCopy = hasCopy(Version::Edited) && node().currentURL() == node().editedURL();
    if (keepsEditedCopy || writeCurrentURL(Version::Local))
        enter(State::empty, next);
}

void RyDCImage::fail(const Complaint& complaint, Loss loss)
{
    const Weak<IUIController> ui = uiController();
    const QString message = complaint.message;
    // A form may hold many photos, and the user must know which one to take again.
    const QString name = nameInMessages();
    trace("An image field has failed: " + complaint.reason);
    giveUp(loss == Loss::UntilStored ? message : QString());
    if (ui)
        ui->showError(name.isEmpty() ? message : name + ":\n" + message);
}

void RyDCImage::giveUp(const QString& lostPicture)
{
    // A new picture that cannot be had must not keep the former one out of reach. Unlike a load, which may yet end, a
    // failure leaves the node naming the local copy.
    const bool withdraws = hasCopy(Version::Local);
    const bool isBound = writeNode<DImage>([withdraws, lostPicture](DImage& photo) {
        const ImageBacklog backlog(photo.xml());
        if (withdraws)
            backlog.withdrawSource();
        if (!lostPicture.isEmpty())
            backlog.addLoss(lostPicture);
        photo.setCurrentURL(photo.localURL());
    });
    if (isBound)
        clear([this] { enter(State::refresh); });
}

bool RyDCImage::writeCurrentURL(Version version)
{
    return writeNode<DImage>([url = urlOf(version)](DImage& photo) { photo.setCurrentURL(url); });
}

void RyDCImage::followBinding()
{
    if (_boundNode == dataXML())
        return;
    leaveHandedPictureToNode();
    _boundNode = dataXML();
    _state.undecodableURL.clear();
}

// Loading

void RyDCImage::loadValue()
{
    followBinding();
    clear([this] { load(); });
}

void RyDCImage::load()
{
    const ImageBacklog backlog(dataXML());
    if (std::holds_alternative<Awaiting>(_state.phase))
        enter(State::loading);
    else if (backlog.hasSource())
        request(Version::Source);
    else if (_state.localCopy.isEmpty())
        request(hasCopy(Version::Local) ? Version::Local : Version::Source);
    else if (backlog.hasDrawing())
        renderEdit();
    else if (hasCopy(Version::Edited))
        request(Version::Edited);
    else
        show(Version::Local, _state.localCopy);
}

void RyDCImage::request(Version version)
{
    _state.phase = Idle{};
    if (!dataController())
        return;
    constexpr bool autoRequest = false;
    constexpr bool resetsTimeout = false;
    auto request = std::make_unique<ServerRequest>(requestURL(urlOf(version)), dataController(), uiController(),
                                                   autoRequest, resetsTimeout);
    if (request->currentURL().isEmpty()) {
        // There is nothing to fetch. But a picture that was lost on its way must not pass for none.
        if (const QString lost = ImageBacklog(dataXML()).loss(); !lost.isEmpty())
            fail({lost, "Still lost: " + lost});
        return;
    }
    if (const std::optional<Complaint> problem = problemWithFile(request->currentURL()))
        return fail(*problem);

    request->setExpectsFile(true);
    request->addEventListener(Event::COMPLETE, this, [this, version] { answered(version); });
    request->addEventListener(ErrorEvent::ERROR, this, [this] { giveUp(); }); // The request tells the user.
    enter(State::loading, [this, &request] {
        ServerRequest& sent = *request;
        _state.phase = Fetching{std::move(request)};
        sent.makeRequest();
    });
}

void RyDCImage::answered(Version version)
{
    const QByteArray picture = std::get<Fetching>(_state.phase).request->data().bytes();
    _state.phase = Idle{};
    if (picture.isEmpty())
        return fail({unreadableMessage, "The answer is empty."});
    if (storagePath().isEmpty()) {
        // Such a field keeps no copies, so a new source is settled as soon as it has come.
        const bool settlesSource = version == Version::Source && ImageBacklog(dataXML()).hasSource();
        if (!settlesSource || nameCopy(Version::Local, {}))
            show(Version::Source, picture);
        return;
    }
    switch (version) {
    case Version::Source:
        return convert(Version::Local, picture, _imageSize);
    case Version::Local:
        _state.localCopy = picture;
        return load();
    case Version::Edited:
        return show(Version::Edited, picture);
    }
}

void RyDCImage::show(Version version, const QByteArray& picture)
{
    _state.phase = Showing{version};
    if (image)
        image->setSource(picture);
}

void RyDCImage::decoded(const Status& outcome)
{
    const auto* showing = std::get_if<Showing>(&_state.phase);
    if (!showing)
        return; // Another picture is already on its way.
    const QString url = urlOf(showing->version);
    _state.phase = Idle{};
    if (!outcome) {
        _state.undecodableURL = url;
        return fail({unreadableMessage, outcome.error()});
    }
    const bool isBound = writeNode<DImage>([url](DImage& photo) {
        photo.setCurrentURL(url);
        ImageBacklog(photo.xml()).forgetLoss();
    });
    if (isBound)
        enter(State::normal);
}

// Writing the copies

void RyDCImage::convert(Version version, const QByteArray& picture, const QString& size)
{
    if (const Result<QSize> valid = parseImageSize(size); !valid)
        return fail({badSizeMessage, valid.error()});
    const bool isRaw = version == Version::Edited;
    const ImageCopies copies(storagePath());
    const Result<ImageCopies::File> target = isRaw ? copies.nextEdited() : copies.local();
    if (!target)
        return fail({unconvertedMessage, target.error()});

    auto converter = std::make_unique<RyWorker>(Workers::imageConverter, true);
    converter->addEventListener(Event::COMPLETE, this, [this, version, url = target->url] { converted(version, url); });
    converter->addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) {
        fail({RyWorkerImageConverter::messageFor(Failure{error.text, error.remedy}), error.text});
    });
    RyWorker& started = *converter;
    _state.phase = Converting{std::move(converter)};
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
    _state.phase = Idle{};
    _state.undecodableURL.clear();
    if (nameCopy(version, url))
        load();
}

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
    const bool isBound = writeNode<DImage>([=](DImage& photo) {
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
    return isBound;
}

// Annotating

void RyDCImage::openEditor()
{
    if (_state.localCopy.isEmpty() || !editable() || !uiController())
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
    dialog->drawPanel->init(_state.localCopy, node().drawData());
    dialog->setStructureXML(XML("structure", {XML("label", label())}));
}

void RyDCImage::acceptEdit(const QString& drawData)
{
    // The same drawing needs rendering only when its copy has gone missing.
    if (drawData.isEmpty() || (drawData == node().drawData() && hasCopy(Version::Edited)))
        return;
    const bool isBound =
        writeNode<DImage>([drawData](DImage& photo) { ImageBacklog(photo.xml()).addDrawing(drawData); });
    // A reload that began under the open dialog renders the drawing once it has the local copy again. A picture on its
    // way replaces the copy that the drawing was made on; should it fail, the drawing is rendered on retry.
    if (isBound && !_state.localCopy.isEmpty() && !std::holds_alternative<Awaiting>(_state.phase))
        renderEdit();
}

void RyDCImage::renderEdit()
{
    _state.phase = Idle{};
    enter(State::loading, [this] {
        auto tool = std::make_unique<RyDrawingTool>();
        listenForOutcome(*tool, this, &RyDCImage::rendered);
        RyDrawingTool& renderer = *tool;
        _state.phase = Rendering{std::move(tool)};
        renderer.init(_state.localCopy, node().drawData());
        renderer.createEditedBitmap();
    });
}

void RyDCImage::rendered(const Status& outcome)
{
    // The tool reports from within its decoder, so it must outlive this call.
    RyDrawingTool* tool = std::get<Rendering>(_state.phase).tool.release();
    _state.phase = Idle{};
    tool->discard();
    if (outcome)
        return convert(Version::Edited, tool->data(), tool->imageSize());
    _state.undecodableURL = urlOf(Version::Local);
    fail({unreadableMessage, outcome.error()});
}

// A new picture

void RyDCImage::setMediaPromiseImage(std::shared_ptr<MediaPromiseImage> picture)
{
    if (!picture)
        return;
    followBinding();
    takeHandedPicture();
    const bool isThere = !picture->file().isEmpty();
    if (!isThere)
        listenForOutcome(*picture, this, &RyDCImage::handedOver);
    _state.phase = Awaiting{std::move(picture)};
    if (isThere)
        mediaPromiseImageReady();
    else
        enter(State::loading);
}

void RyDCImage::handedOver(const Status& outcome)
{
    if (outcome)
        return mediaPromiseImageReady();
    const bool isUnreadable = takeHandedPicture()->isUnreadable();
    const QString message =
        isUnreadable ? QString(unreadableFileMessage) : RyWorkerImageConverter::messageFor(outcome.failure());
    // The picture has gone with its record, so the node must not pass for one without a picture.
    fail({message, outcome.error()}, Loss::UntilStored);
}

void RyDCImage::mediaPromiseImageReady()
{
    followBinding();
    const auto* awaiting = std::get_if<Awaiting>(&_state.phase);
    if (!awaiting || awaiting->record->file().isEmpty())
        return;
    const QString url = storage::urlOf(takeHandedPicture()->file());
    _editor.hide();
    _state.localCopy.clear();
    const bool isBound = writeNode<DImage>([url](DImage& photo) { ImageBacklog(photo.xml()).addSource(url); });
    if (isBound && childrenReady())
        load();
}

std::shared_ptr<MediaPromiseImage> RyDCImage::takeHandedPicture()
{
    auto* awaiting = std::get_if<Awaiting>(&_state.phase);
    if (!awaiting)
        return nullptr;
    std::shared_ptr<MediaPromiseImage> record = std::move(awaiting->record);
    record->removeEventListeners(this);
    _state.phase = Idle{};
    return record;
}

void RyDCImage::leaveHandedPictureToNode()
{
    if (_boundNode && std::holds_alternative<Awaiting>(_state.phase))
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
    return url != _state.undecodableURL && !ImageCopies::existingFile(url).isEmpty();
}

QString RyDCImage::storagePath() const
{
    return _storagePath ? _storagePath->value() : QString();
}

} // namespace ry
