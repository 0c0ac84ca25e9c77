#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/graphics/BitmapImage.h"

template<typename T>
class QFutureWatcher;

namespace ry {

/// Shows a picture, fitted into its box: pixels, the content of a picture file, or the theme's image named by the style
/// `dynamicImage`.
///
/// Its state is `uninitialized` without a picture, and else `loading`, `ready` or `invalid`; its skin's is `disabled`
/// while it is not enabled.
class RyImage : public Themed<Skinnable> {
public:
    SkinPart<BitmapImage> imageDisplay{this, "imageDisplay", Required};
    SkinPart<UIComponent> progressIndicator{this, "progressIndicator"};

    RyImage();
    ~RyImage() override;

    /// The pixels that show; null unless the state is `ready`.
    const QImage& source() const { return _picture; }
    /// Shows the pixels at once, or nothing for a null image.
    void setSource(const QImage& pixels);
    /// Decodes in the background and then dispatches `complete` or an `error`, unless another source has come since.
    /// Only the kinds of `pictureKind` are decoded; any other is an error.
    void setSource(const QByteArray& encoded);

    /// Scales the whole component, up or down, so that the longer side of a source given as pixels has this length.
    /// Other sources, and 0, leave the scale as it is.
    void setMaxSize(qreal length);

    void refreshSkin(IDynamicSkinManager& manager) override;
    void destroy() override;

protected:
    State skinState() const override;
    void partAdded(const Part& part) override;

private:
    enum class Origin { Pixels, Other };

    void show(const QImage& picture, Origin origin, State stateWithoutPicture = State::uninitialized);
    void finishDecoding(const QImage& picture);
    void fit();

    QImage _picture;
    Origin _origin = Origin::Other;
    qreal _maxSize = 0;
    QFutureWatcher<QImage>* _decoding = nullptr; ///< A child, while a source is being decoded.
};

} // namespace ry
