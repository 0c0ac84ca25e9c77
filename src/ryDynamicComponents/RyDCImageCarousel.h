#pragma once

#include "ryClasses/RyDynamicComponent.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryToolkit/layout/Group.h"

#include <set>

namespace ry {

class MediaPromiseImage;
class RyDCImage;

/// A series of photos over a `DImageCarousel` node, shown one at a time. Each page is a `RyDCImage`.
///
///     <photos>
///         <label>Left door</label>
///         <maxImages>5</maxImages>
///         <imageSize>640x480</imageSize>
///         <imageStoragePath>storage:/localProcesses/$order.id$/door</imageStoragePath>
///         <cameraImagesAllowed>false</cameraImagesAllowed>
///     </photos>
///
/// `maxImages` may be "null" for no limit; without it no photo can be added. `localImagesAllowed` is the other source's
/// switch. A page's storage path is the carousel's with "_" and a number that no other page has. The carousel is
/// editable after each build, and sees the pages that others add to the node only then.
///
/// Its states are `empty` and `normal`. Dispatches `change` when a page is added or deleted or changes its state.
class RyDCImageCarousel : public RyDynamicComponent {
public:
    SkinPart<Group> container{this, "container", Required};
    SkinPart<RyButton> buttonNew{this, "buttonNew", Required};
    SkinPart<RyButton> buttonDelete{this, "buttonDelete", Required};
    SkinPart<RyButton> buttonPrev{this, "buttonPrev", Required};
    SkinPart<RyButton> buttonNext{this, "buttonNext", Required};

    RyDCImageCarousel();

    int currentImageCount() const { return static_cast<int>(_pages.size()); }
    /// In their order. Each is named in messages by the carousel's label and its position, as "DAMAGE_PHOTO 2".
    const std::vector<RyDCImage*>& pages() const { return _pages; }

    /// Adds a page for the picture and shows it, as the source dialog's result does. A carousel that is full or not yet
    /// built ignores it.
    void addPicture(std::shared_ptr<MediaPromiseImage> picture);

    /// Shows the picture at the URL, which is no page and in no node, until a page is added or the next build. It sets
    /// `maxImages` to 1. The carousel must have its skin.
    void preloadImage(IDataController* dataController, IUIController* uiController, const QString& url);

    /// Whether there is a page and no page is loading or has failed, whatever the rules say.
    bool valid() const override;

    void setEditable(bool editable) override;
    void setLabel(const QString& label) override;
    void refreshSkin(IDynamicSkinManager& manager) override;
    void destroy() override;

protected:
    void build(const XML& structure) override;
    void loadValue() override;
    void skinAttached() override;
    void partAdded(const Part& part) override;

private:
    void loadPages();
    /// Returns false when a listener has destroyed or deleted the carousel.
    bool addPage(const XML& node, int number, std::shared_ptr<MediaPromiseImage> picture);
    RyDCImage* makePage(IDataController* dataController, IUIController* uiController, const XML& node,
                        const XML& structure);
    XML pageStructure() const;
    void deletePage();
    void dropPreloadedPage();
    bool reportChange();

    int claimNumber();

    void choosePicture();
    void showPage(int index);
    void refreshButtons();
    void nameThePages();
    void fitAspect();

    XML _pagedNode; ///< The node that the pages were loaded from.
    std::vector<RyDCImage*> _pages; ///< Children, whether they are shown or not.
    RyDCImage* _preloadedPage = nullptr;
    int _shownIndex = -1;
    std::set<int> _usedNumbers;
    PopUpOpener _sourceDialog;

    int _maxImages = 0;
    QString _storagePath;
    QString _imageSize;
    bool _localImagesAllowed = true;
    bool _cameraImagesAllowed = true;
};

} // namespace ry
