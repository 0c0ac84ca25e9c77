/*
 * Records unfinished image work as attributes on two child entries of the node: `replaces` and
 * `lost` on `rootURL`, `pending` on `drawData`. Adding goes through `add`, which sets the text and
 * the mark together; the queries only look at the marks, and `settle` or `withdrawSource` takes
 * them off again. A picture without a file yet is left to a `Delivery`, which holds its own
 * backlog and later calls back into `addSource` or `addLoss`.
 */
#include "ryDynamicComponents/ImageBacklog.h"

#include "CommonWorkers/RyWorkerImageConverter.h"
#include "ryCommonLibrary/dataStructures/DImage.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/MediaPromiseImage.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/files/Storage.h"

#include <QCoreApplication>

namespace ry {
namespace {

constexpr QLatin1String sourceEntry("rootURL");
constexpr QLatin1String sourceMark("replaces"); // Holds the former URL.
constexpr QLatin1String drawingEntry("drawData");
constexpr QLatin1String drawingMark("pending");
constexpr QLatin1String lossMark("lost"); // On the source entry; holds the message.

/// Waits for a picture that no field waits for. The application owns it until then.
class Delivery : public QObject, public Trackable {
public:
    Delivery(ImageBacklog backlog, std::shared_ptr<MediaPromiseImage> picture, IUIController* uiController)
        : QObject(QCoreApplication::instance())
        , _backlog(std::move(backlog))
        , _picture(std::move(picture))
        , _uiController(uiController)
    {
        listenForOutcome(*_picture, this, &Delivery::finish);
    }

private:
    void finish(const Status& outcome)
    {
        // Deletion waits for the event loop, so the members used below stay valid until this
        // method has returned.
        deleteLater();
        if (outcome)
            return _backlog.addSource(storage::urlOf(_picture->file()));
        const QString message = _picture->isUnreadable() ? QStringLiteral("ERROR_IMAGE_FILE_UNREADABLE")
                                                         : RyWorkerImageConverter::messageFor(outcome.failure());
        _backlog.addLoss(message);
        if (_uiController)
            _uiController->showError(message);
    }

    ImageBacklog _backlog;
    std::shared_ptr<MediaPromiseImage> _picture;
    // Weak, since the controller may be gone when the outcome arrives. The loss is then recorded
    // without a dialog.
    Weak<IUIController> _uiController;
};

} // namespace

ImageBacklog::ImageBacklog(XML node)
    : _node(std::move(node))
{
}

bool ImageBacklog::hasSource() const
{
    // The presence of the mark counts, not its text, because the former URL may have been empty.
    return _node.child(sourceEntry).hasAttribute(sourceMark);
}

bool ImageBacklog::hasDrawing() const
{
    return _node.child(drawingEntry).hasAttribute(drawingMark);
}

QString ImageBacklog::loss() const
{
    return _node.child(sourceEntry).attribute(lossMark);
}

void ImageBacklog::addSource(const QString& url) const
{
    const XML entry = _node.child(sourceEntry);
    // The present text is read before `add` overwrites it. A mark that is already there stays:
    // with A stored, adding B and then C leaves `replaces` at A.
    add(sourceEntry, url, sourceMark, entry.attribute(sourceMark, entry.text()));
}

void ImageBacklog::addDrawing(const QString& drawData) const
{
    add(drawingEntry, drawData, drawingMark, QStringLiteral("true"));
}

void ImageBacklog::addSource(std::shared_ptr<MediaPromiseImage> picture, IUIController* uiController) const
{
    if (picture->file().isEmpty())
        new Delivery(*this, std::move(picture), uiController);
    else
        addSource(storage::urlOf(picture->file()));
}

void ImageBacklog::addLoss(const QString& message) const
{
    // The entry is created if need be, so a node that never had a source can hold a loss too.
    _node.ensureChild(sourceEntry).setAttribute(lossMark, message);
}

void ImageBacklog::forgetLoss() const
{
    if (const XML entry = _node.child(sourceEntry))
        entry.removeAttribute(lossMark);
}

void ImageBacklog::withdrawSource() const
{
    // Without the mark there is no former URL to go back to, and the present one would be
    // overwritten.
    if (!hasSource())
        return;
    const XML entry = _node.child(sourceEntry);
    // The text is restored first, because the mark is what holds the former URL.
    entry.setText(entry.attribute(sourceMark));
    entry.removeAttribute(sourceMark);
}

void ImageBacklog::settle() const
{
    if (const XML entry = _node.child(drawingEntry))
        entry.removeAttribute(drawingMark);
    if (const XML entry = _node.child(sourceEntry))
        entry.removeAttribute(sourceMark);
    forgetLoss();
}

void ImageBacklog::add(const QString& entryName, const QString& text, const QString& mark,
                       const QString& markValue) const
{
    DImage(_node).setMediaID({});
    // A field that shows the node hears of a text that is set, but not of an element that is added.
    const XML entry = _node.ensureChild(entryName);
    entry.setText(text);
    // A replaced text alone is not saved. A new attribute is, and so is a moved element.
    if (entry.hasAttribute(mark))
        _node.append(entry);
    else
        entry.setAttribute(mark, markValue);
}

} // namespace ry
