/*
 * Brings pixels, encoded files and theme images together in `show`, which drops any decoding under
 * way, stores the picture, hands it to the skin part and sets the state. Encoded bytes pass
 * through it twice: once without a picture for the state `loading`, and again with the result from
 * the thread pool.
 */
#include "ryComponents/images/RyImage.h"

#include "CommonWorkers/PictureKind.h"
#include "ryPlatform/events/ErrorEvent.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

namespace ry {

namespace {

QFuture<QImage> decodeInBackground(const QByteArray& encoded)
{
    // Shared because a `QPromise` can only be moved, while the pool's function must be copyable.
    // Cancelling is checked just once, before the decoding, so one that has begun runs to its end.
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    QThreadPool::globalInstance()->start([promise, encoded] {
        if (!promise->isCanceled())
            promise->addResult(pictureKind::read(encoded));
        promise->finish();
    });
    return promise->future();
}

} // namespace

RyImage::RyImage()
{
    useSkin(QStringLiteral("RyImageSkin"));
    Skinnable::setCurrentState(State::uninitialized);
}

RyImage::~RyImage() = default;

void RyImage::setSource(const QImage& pixels)
{
    show(pixels, Origin::Pixels);
}

void RyImage::setSource(const QByteArray& encoded)
{
    // Must come before the new watcher is stored, since it clears `_decoding` and cancels the
    // watcher found there.
    show({}, Origin::Other, State::loading);
    _decoding = new QFutureWatcher<QImage>(this);
    // Connected before the future is set, so that a decoding that ends at once is not missed.
    connect(_decoding, &QFutureWatcherBase::finished, this, [this] { finishDecoding(_decoding->result()); });
    _decoding->setFuture(decodeInBackground(encoded));
}

void RyImage::setMaxSize(qreal length)
{
    _maxSize = length;
    fit();
}

void RyImage::refreshSkin(IDynamicSkinManager& manager)
{
    if (const QString name = styleOr(Style::dynamicImage); !name.isEmpty())
        show(manager.getImage(name), Origin::Other);
    Themed::refreshSkin(manager);
}

void RyImage::destroy()
{
    setSource(QImage());
}

State RyImage::skinState() const
{
    return enabled() ? currentState() : State::disabled;
}

void RyImage::partAdded(const Part& part)
{
    Themed::partAdded(part);
    if (part.is(imageDisplay))
        imageDisplay->setSource(_picture);
}

void RyImage::show(const QImage& picture, Origin origin, State stateWithoutPicture)
{
    // Disconnecting keeps an outdated result from replacing the newer source. The watcher is
    // deleted later, not here, because `finishDecoding` gets here from within that watcher's own
    // signal.
    if (auto* outdated = std::exchange(_decoding, nullptr)) {
        outdated->disconnect(this);
        outdated->cancel();
        outdated->deleteLater();
    }

    _picture = picture;
    _origin = origin;
    if (imageDisplay)
        imageDisplay->setSource(_picture);
    setCurrentState(_picture.isNull() ? stateWithoutPicture : State::ready);
    fit();
}

void RyImage::finishDecoding(const QImage& picture)
{
    // The picture and state are in place before the event goes out, so listeners can read `source`
    // at once.
    show(picture, Origin::Other, State::invalid);
    if (picture.isNull())
        dispatchEvent(ErrorEvent(QStringLiteral("The picture cannot be decoded.")));
    else
        dispatchEvent(Event::COMPLETE);
}

void RyImage::fit()
{
    // Pixels of 400 x 200 with a length of 100 give a scale of 100 / 400 = 0.25, and so show as
    // 100 x 50.
    if (_origin == Origin::Pixels && !_picture.isNull() && _maxSize > 0)
        setScale(_maxSize / std::max(_picture.width(), _picture.height()));
}

} // namespace ry
