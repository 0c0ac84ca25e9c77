#pragma once

#include "ryClasses/RyDynamicComponent.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyImage.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryDynamicComponents/ImageCopies.h"

#include <functional>
#include <variant>

namespace ry {

class DImage;
class MediaPromiseImage;
class RyDrawingTool;
class RyWorker;
class ServerRequest;

/// A photo over a `DImage` node. A tap opens it for annotation.
///
///     <photo editable="true">
///         <label>Left door</label>
///         <imageSize>640x480</imageSize>
///         <imageStoragePath>storage:/localProcesses/$order.id$/door</imageStoragePath>
///     </photo>
///
/// The picture at `rootURL` is converted once into a local copy of `imageSize`. Each annotated copy is rendered from
/// that and the whole of `drawData`, and `currentURL` names the file that shows. The node names a copy only once it is
/// written, and what one field leaves unwritten the next one takes up (see `ImageBacklog`). Without a storage path the
/// field keeps no copies and cannot be annotated.
///
/// Its states are `empty`, `loading`, `normal` and, after a failure, `refresh`. Setting one dispatches `change`.
class RyDCImage : public RyDynamicComponent {
public:
    SkinPart<RyImage> image{this, "image", Required};
    SkinPart<RyButton> refreshButton{this, "refreshButton", Required};
    SkinPart<RyIconImage> refreshIcon{this, "refreshIcon"};
    SkinPart<RyLoadingIndicator> loadingIndicator{this, "loadingIndicator"};

    RyDCImage();
    ~RyDCImage() override;

    /// A dynamic string, or empty for none; it takes a field that has had its `init`. Nothing is loaded again.
    void setImageStoragePath(const QString& path);

    /// Hands over a new picture, which is taken as soon as its file is there. It replaces the local copy, and the
    /// annotations of the former picture go with that; should it fail, the former picture stays. It reaches the present
    /// node also when the field is gone or bound to another by then. Null is ignored.
    void setMediaPromiseImage(std::shared_ptr<MediaPromiseImage> picture);
    /// Takes the picture that was handed over, provided that its file is there.
    void mediaPromiseImageReady();

    /// False while the picture is on its way or has failed, whatever the rules say.
    bool valid() const override;

    /// How a message names the photo to the user, such as "DAMAGE_PHOTO 2" for the second of a series: words or keys
    /// that the error dialog translates. Its label where none is set.
    QString nameInMessages() const { return _nameInMessages.isEmpty() ? label() : _nameInMessages; }
    void setNameInMessages(const QString& name) { _nameInMessages = name; }

    void setCurrentState(State state) override;
    void xmlNotification(const XMLChange& change) override;
    void destroy() override;

protected:
    void build(const XML& structure) override;
    void loadValue() override;
    void partAdded(const Part& part) override;

private:
    enum class Version { Source, Local, Edited };

    struct Complaint {
        QString message; ///< A key of the translation.
        QString reason; ///< For the trace.
    };

    /// Why the file that a URL names cannot be read; none where it can, or where the URL names no file of this device.
    /// A request would report that as a lost connection, or in words of its own.
    static std::optional<Complaint> problemWithFile(const QString& url);

    // What the field is doing, one phase at a time. Each holds what its step needs, and replacing it drops that.
    struct Idle {}; ///< Settled in `empty`, `normal` or `refresh`.
    /// A picture handed over whose file is not there yet. Only `takeHandedPicture` ends this phase, and it stops
    /// listening to the record.
    struct Awaiting {
        std::shared_ptr<MediaPromiseImage> record;
    };
    struct Fetching {
        std::unique_ptr<ServerRequest> request;
    };
    struct Converting {
        std::unique_ptr<RyWorker> worker;
    };
    struct Rendering {
        std::unique_ptr<RyDrawingTool> tool;
    };
    struct Showing {
        Version version; ///< Which picture the image part decodes.
    };
    using Phase = std::variant<Idle, Awaiting, Fetching, Converting, Rendering, Showing>;

    /// All that the field knows besides its node. The skin state is `loading` in every phase but `Idle`, and the
    /// picture that shows is the one that `currentURL` names once it has decoded.
    struct FieldState {
        Phase phase;
        QByteArray localCopy; ///< The cached picture, as last read. Every annotation is rendered from it.
        QString undecodableURL; ///< A copy that did not decode, which the next load passes over.
    };

    /// How long a failure counts. A picture that was handed over and lost counts until another one is stored, also for
    /// the next field on the node.
    enum class Loss { ForThisLoad, UntilStored };

    // The steps. Each one ends in its dispatch of `change` or goes on after it only through `enter`, and one that
    // writes the node goes on only while `writeNode` says that the field is still bound.
    void enter(State state, const std::function<void()>& next = {});
    void clear(const std::function<void()>& next);
    void fail(const Complaint& complaint, Loss loss = Loss::ForThisLoad);
    /// A non-empty message marks the picture as lost.
    void giveUp(const QString& lostPicture = {});
    bool writeCurrentURL(Version version);
    void followBinding();

    void load();
    void request(Version version);
    void answered(Version version);
    void show(Version version, const QByteArray& picture);
    void decoded(const Status& outcome);

    void convert(Version version, const QByteArray& picture, const QString& size);
    void converted(Version version, const QString& url);
    /// Enters a copy that has been written into the node, and deletes the annotated copy that it makes obsolete.
    bool nameCopy(Version version, const QString& url);
    /// The size of the local copy that the stored drawing was made on, such as "640x480"; empty without one.
    QString drawnSize() const;

    void openEditor();
    void acceptEdit(const QString& drawData);
    void renderEdit();
    void rendered(const Status& outcome);

    void handedOver(const Status& outcome);
    std::shared_ptr<MediaPromiseImage> takeHandedPicture();
    void leaveHandedPictureToNode();

    DImage node() const;
    QString urlOf(Version version) const;
    bool hasCopy(Version version) const;
    /// Empty when there is none, or while a value that it needs is empty.
    QString storagePath() const;

    QString _imageSize;
    QString _nameInMessages;
    std::unique_ptr<DynamicWatcher> _storagePath;
    PopUpOpener _editor;
    XML _boundNode; ///< Lags behind `dataXML` until `followBinding` has dealt with a new `init`.
    FieldState _state;
};

} // namespace ry
