/*
 * Lets a test act out the user's part in choosing media. The test's calls first update the
 * scripted state and then dispatch the event that the application listens for, with a picked item
 * travelling inside its `MediaEvent`. An item carries either a path or the outcome of its stream.
 */
#include "support/ScriptedMedia.h"

#include "ryPlatform/device/MediaEvent.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"

namespace ry::test {
namespace {

class ScriptedMediaItem : public MediaItem {
public:
    ScriptedMediaItem(QString file, std::optional<QByteArray> bytes)
        : _file(std::move(file))
        , _bytes(std::move(bytes))
    {
    }

    QString file() const override { return _file; }
    // Throws `std::bad_optional_access` when the item has no bytes, as for every item from
    // `mediaFile`.
    QByteArray readAll() override { return _bytes.value(); }

    void open() override
    {
        // Reports through `callLater`, so a caller may add its listeners after `open`.
        callLater(this, [this] {
            if (_bytes)
                dispatchEvent(Event::COMPLETE);
            else
                dispatchEvent(ErrorEvent("The stream broke"));
        });
    }

private:
    QString _file;
    std::optional<QByteArray> _bytes;
};

} // namespace

std::shared_ptr<MediaItem> mediaFile(const QString& path)
{
    return std::make_shared<ScriptedMediaItem>(path, std::nullopt);
}

std::shared_ptr<MediaItem> mediaStream(std::optional<QByteArray> bytes)
{
    return std::make_shared<ScriptedMediaItem>(QString(), std::move(bytes));
}

void ScriptedPictureSource::answer(bool granted)
{
    asking = false;
    // Set before the event, so that a listener asking `hasPermission` already gets the answer.
    permitted = granted;
    dispatchEvent(PERMISSION_STATUS);
}

void ScriptedPictureSource::pick(std::shared_ptr<MediaItem> item)
{
    isOpen = false;
    dispatchEvent(MediaEvent(std::move(item)));
}

void ScriptedPictureSource::cancel()
{
    isOpen = false;
    dispatchEvent(Event::CANCEL);
}

void ScriptedFileBrowser::choose(const QString& path)
{
    // Closed before the event, so that a dialog which a listener opens stays open.
    openWith.reset();
    _file = path;
    dispatchEvent(Event::SELECT);
}

void ScriptedFileBrowser::cancel()
{
    openWith.reset();
    dispatchEvent(Event::CANCEL);
}

} // namespace ry::test
