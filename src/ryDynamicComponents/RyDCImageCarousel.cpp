/*
 * Keeps a `RyDCImage` page for the image nodes of the bound carousel node and puts one of them at
 * a time into the container. A build reads the settings first and then matches the pages to the
 * node in `loadPages`. Stored nodes and new pictures both come in through `addPage`, which gives
 * the page its storage path and shows it. `showPage` alone moves the shown index, and it brings
 * names, state and buttons up to date on the way. Adding a page runs listeners that may delete the
 * carousel, so the steps after it look at the result before they touch a member.
 */
#include "ryDynamicComponents/RyDCImageCarousel.h"
#include "ryClasses/StructureVocabulary.h"

#include "CommonWorkers/ImageSize.h"
#include "ryCommonLibrary/dataStructures/DImage.h"
#include "ryCommonLibrary/dataStructures/DImageCarousel.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryDynamicComponents/ImageBacklog.h"
#include "ryDynamicComponents/RyDCImage.h"
#include "ryPopUps/RyPopUpImageSelection.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace ry {
namespace {

// Runs for its side effect while the program starts; the constant itself is not read. The names
// are those of the elements that `build` reads.
[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<RyDCImageCarousel>(
    {"maxImages", "imageSize", "imageStoragePath", "localImagesAllowed", "cameraImagesAllowed"});

QString numbered(const QString& storagePath, int number)
{
    return storagePath + u'_' + QString::number(number);
}

XML flagNode(const QString& name, bool value)
{
    return XML(name, value ? "true" : "false");
}

void dispose(RyDCImage& page)
{
    page.destroy();
    page.discard();
}

} // namespace

// `preloadImage` reads no structure, so the size set here is what its page gets when nothing has
// been built yet.
RyDCImageCarousel::RyDCImageCarousel()
    : _imageSize(defaultImageSize)
{
    useDataStructure<DImageCarousel>();
    useSkin(QStringLiteral("RyDCImageCarouselSkin"));
    setCurrentState(State::empty);
    addEventListener(DisplayEvent::RESIZE, this, &RyDCImageCarousel::fitAspect);
}

void RyDCImageCarousel::build(const XML& structure)
{
    const XML limit = structure.child("maxImages");
    // With the largest int standing for "no limit", the comparisons with `currentImageCount` need
    // no special case.
    _maxImages = limit.text() == u"null" ? std::numeric_limits<int>::max() : limit.toInt();
    _storagePath = structure.child("imageStoragePath").text();
    _imageSize = imageSizeIn(structure);
    // Only the word "false" switches a source off; a missing element leaves it allowed.
    _localImagesAllowed = structure.child("localImagesAllowed").text() != u"false";
    _cameraImagesAllowed = structure.child("cameraImagesAllowed").text() != u"false";
    fitAspect();
    setEditable(true);
    // Comes last, because new pages take their size and storage path from the fields that were
    // read above.
    loadPages();
}

void RyDCImageCarousel::loadValue()
{
    // An `init` without a structure builds nothing, but must not leave the pages of the former node in place.
    if (_pagedNode && _pagedNode != dataXML())
        loadPages();
}

void RyDCImageCarousel::partAdded(const Part& part)
{
    RyDynamicComponent::partAdded(part);
    if (part.is(buttonNew))
        buttonNew->addEventListener(MouseEvent::CLICK, this, &RyDCImageCarousel::choosePicture);
    else if (part.is(buttonDelete))
        buttonDelete->addEventListener(MouseEvent::CLICK, this, &RyDCImageCarousel::deletePage);
    else if (part.is(buttonPrev))
        buttonPrev->addEventListener(MouseEvent::CLICK, this, [this] { showPage(_shownIndex - 1); });
    else if (part.is(buttonNext))
        buttonNext->addEventListener(MouseEvent::CLICK, this, [this] { showPage(_shownIndex + 1); });
}

void RyDCImageCarousel::skinAttached()
{
    // Without a container `showPage` only sets the index, the names and the state. The page that
    // was chosen before the skin arrived is therefore put in here.
    showPage(_shownIndex);
    RyDynamicComponent::skinAttached();
}

void RyDCImageCarousel::refreshSkin(IDynamicSkinManager& manager)
{
    RyDynamicComponent::refreshSkin(manager);
    // The walk reaches only the page that is shown.
    for (RyDCImage* page : _pages) {
        if (!page->parentElement())
            applyTheme(*page);
    }
}

bool RyDCImageCarousel::valid() const
{
    // `all_of` is true for an empty list, so the first test is what makes a carousel without pages
    // invalid. A preloaded page does not count.
    return !_pages.empty() && std::ranges::all_of(_pages, &RyDCImage::valid);
}

void RyDCImageCarousel::setEditable(bool editable)
{
    RyDynamicComponent::setEditable(editable);
    refreshButtons();
}

void RyDCImageCarousel::setLabel(const QString& label)
{
    RyDynamicComponent::setLabel(label);
    // Pages that are made later find the label in the structure from `addPage`.
    for (RyDCImage* page : _pages)
        page->setLabel(label);
    nameThePages();
}

void RyDCImageCarousel::destroy()
{
    RyDynamicComponent::destroy();
    removeEventListeners(DisplayEvent::RESIZE, this);
    _sourceDialog.hide();
    dropPreloadedPage();
    for (; !_pages.empty(); _pages.pop_back())
        dispose(*_pages.back());
    for (RyButton* button : {buttonNew.get(), buttonDelete.get(), buttonPrev.get(), buttonNext.get()}) {
        if (button)
            button->destroy();
    }
    // The buttons are parts of the skin, so the loop above has to reach them before the skin goes.
    // Without a skin they are null.
    detachSkin();
}

// The pages

void RyDCImageCarousel::loadPages()
{
    _pagedNode = dataXML();
    dropPreloadedPage();
    // A rebuild on the same node keeps each page whose image node still stands below it, along
    // with the page's state. After a change to another node no parent matches, and all former
    // pages go.
    std::erase_if(_pages, [this](RyDCImage* page) {
        const bool isGone = page->dataXML().parent() != dataXML();
        if (isGone)
            dispose(*page);
        return isGone;
    });
    // While a page remains, the numbers stay reserved, since its files are stored under one of
    // them.
    if (_pages.empty())
        _usedNumbers.clear();

    // A node that has files keeps their number, wherever it now stands. The others get theirs afterwards.
    std::vector<std::pair<XML, std::optional<int>>> newcomers;
    for (const XML& node : DImageCarousel(dataXML()).images()) {
        if (std::ranges::find(_pages, node, &RyDCImage::dataXML) != _pages.end())
            continue;
        const std::optional<int> number = ImageCopies::numberIn(DImage(node).localURL());
        // Suppose the first node has no copy and the second has number 0. The second reserves 0
        // here, and the first then gets 1 from `claimNumber`, unless a file is there already. Of
        // two nodes with the same number the first keeps it and the other gets a new one.
        newcomers.emplace_back(node, number && _usedNumbers.insert(*number).second ? number : std::nullopt);
    }
    for (const auto& [node, number] : newcomers) {
        if (!addPage(node, number ? *number : claimNumber(), nullptr))
            return;
    }
    // Each `addPage` has shown its own page, so the series must be turned back to the first.
    showPage(0);
}

void RyDCImageCarousel::addPicture(std::shared_ptr<MediaPromiseImage> picture)
{
    if (!dataXML() || !dataController() || currentImageCount() >= _maxImages)
        return;
    dropPreloadedPage();
    // The new node has no parent, which tells `addPage` to enter it into the carousel's node.
    addPage(XML("image"), claimNumber(), std::move(picture));
}

bool RyDCImageCarousel::addPage(const XML& node, int number, std::shared_ptr<MediaPromiseImage> picture)
{
    const XML structure = pageStructure();
    structure.append(XML("label", label()));
    if (!_storagePath.isEmpty())
        structure.append(XML("imageStoragePath", numbered(_storagePath, number)));

    RyDCImage* page = makePage(dataController(), uiController(), node, structure);
    // Handed over only after `init` has bound the page to its node. The null that `loadPages`
    // passes is ignored.
    page->setMediaPromiseImage(std::move(picture));
    if (!node.parent() && !writeNode<DImageCarousel>([node](DImageCarousel& photos) { photos.addImage(node); }))
        return false;

    // Once shown, the page has its skin and loads, also when the next one takes its place.
    const Weak self(this);
    _pages.push_back(page);
    showPage(currentImageCount() - 1);
    if (!self || !dataXML())
        return false;
    // Listening starts after the page has been shown, so the states it went through until then are
    // reported once, by the call below.
    page->addEventListener(Event::CHANGE, this, &RyDCImageCarousel::reportChange);
    return reportChange();
}

// The controllers are arguments because `preloadImage` brings its own, while `addPage` passes
// those of the carousel.
RyDCImage* RyDCImageCarousel::makePage(IDataController* dataController, IUIController* uiController, const XML& node,
                                       const XML& structure)
{
    auto* page = make<RyDCImage>(With::fullSize);
    page->init(dataController, uiController, node, structure);
    applyTheme(*page);
    return page;
}

XML RyDCImageCarousel::pageStructure() const
{
    // Has no storage path, which `addPage` appends. A preloaded page goes without, and so keeps no
    // copies and cannot be annotated although it is marked as editable.
    return XML("image", {XML("imageSize", _imageSize)}).with("required", "true").with("editable", "true");
}

void RyDCImageCarousel::deletePage()
{
    if (_pages.empty())
        return;
    RyDCImage* page = _pages[_shownIndex];
    const XML node = page->dataXML();
    std::erase(_pages, page);
    dispose(*page);
    // Deleting page 2 shows page 1. Deleting page 0 shows the one that moves up into its place, or
    // nothing if it was the last.
    showPage(_shownIndex - 1);
    // By identity: two pages may be equal in content.
    saveNode<DImageCarousel>([node](DImageCarousel&) { node.remove(); });
}

void RyDCImageCarousel::preloadImage(IDataController* dataController, IUIController* uiController, const QString& url)
{
    _maxImages = 1;
    dropPreloadedPage();
    const XML node("image", {XML("mediaID"), XML("rootURL", url)});
    _preloadedPage = makePage(dataController, uiController, node, pageStructure());
    // The index does not matter here, since a preloaded page goes before all others.
    showPage(_shownIndex);
}

void RyDCImageCarousel::dropPreloadedPage()
{
    if (RyDCImage* page = std::exchange(_preloadedPage, nullptr))
        dispose(*page);
}

bool RyDCImageCarousel::reportChange()
{
    validation();
    // The order counts: the node may be read only if the dispatch has left the carousel alive.
    return dispatchEvent(Event::CHANGE) && dataXML();
}

/// The files of a deleted page stay, and after a restart only they tell that its number has been used.
int RyDCImageCarousel::claimNumber()
{
    IDataController* data = dataController();
    const QString storagePath = data ? data->setDynamicNode(XML("imageStoragePath", _storagePath))->value() : QString();
    for (int number = currentImageCount();; ++number) {
        const Result<ImageCopies::File> copy = ImageCopies(numbered(storagePath, number)).local();
        // The number is reserved before the file is looked for, so one whose file exists is not
        // tried again. With pages 0 and 1 and a leftover file for 2, the search starts at 2,
        // passes over it and returns 3.
        if (_usedNumbers.insert(number).second && (!copy || !QFile::exists(copy->path)))
            return number;
    }
}

// The buttons

void RyDCImageCarousel::choosePicture()
{
    if (!dataController() || !uiController())
        return;
    const auto take = [this, opened = dataXML()](RyPopUpImageSelection& source) {
        // The carousel may have been bound to another record while the camera was up.
        if (opened == dataXML())
            addPicture(source.mediaPromiseImage);
        else
            ImageBacklog(opened.append(XML("image"))).addSource(source.mediaPromiseImage, uiController());
    };
    auto* dialog = _sourceDialog.show<RyPopUpImageSelection>(*uiController(), take);
    dialog->initControllers(dataController(), uiController());
    dialog->setStructureXML(XML("structure", {XML("label", label()), XML("imageSize", _imageSize),
                                              flagNode("localImagesAllowed", _localImagesAllowed),
                                              flagNode("cameraImagesAllowed", _cameraImagesAllowed)}));
}

void RyDCImageCarousel::showPage(int index)
{
    // The upper bound is applied last, so that an empty carousel ends at -1. With three pages, 5
    // becomes 2 and -1 becomes 0.
    _shownIndex = std::min(std::max(index, 0), currentImageCount() - 1);
    refreshButtons();
    if (!container)
        return;
    container->removeAllElements();
    // Without pages this yields the preloaded page or null, so the list is never read at -1.
    if (RyDCImage* page = _preloadedPage || _pages.empty() ? _preloadedPage : _pages[_shownIndex])
        container->addElement(page);
}

/// By label and position, which a delete changes. An unlabelled series has no name to number.
void RyDCImageCarousel::nameThePages()
{
    for (std::size_t index = 0; index < _pages.size(); ++index)
        _pages[index]->setNameInMessages(label().isEmpty() ? QString() : label() + u' ' + QString::number(index + 1));
}

void RyDCImageCarousel::refreshButtons()
{
    nameThePages();
    setCurrentState(_pages.empty() && !_preloadedPage ? State::empty : State::normal);
    // Parts may still be missing here, but the names and the state above do not depend on them.
    if (!buttonNew || !buttonDelete || !buttonPrev || !buttonNext)
        return;
    // Remains available over a preloaded picture, which `addPicture` drops. The other three act on
    // pages and are hidden then.
    buttonNew->setVisible(editable() && currentImageCount() < _maxImages);
    buttonDelete->setVisible(editable() && !_pages.empty() && !_preloadedPage);
    buttonPrev->setVisible(_shownIndex > 0 && !_preloadedPage);
    buttonNext->setVisible(_shownIndex < currentImageCount() - 1 && !_preloadedPage);
}

void RyDCImageCarousel::fitAspect()
{
    const Result<QSize> picture = parseImageSize(_imageSize);
    if (!picture)
        return;
    // Only a field with one relative side is fitted, and the other side follows the picture: at
    // 640x480 a width of 320 gives a height of 240.
    if (percentWidth() && !percentHeight())
        setHeight(width() * picture->height() / picture->width());
    else if (percentHeight() && !percentWidth())
        setWidth(height() * picture->width() / picture->height());
}

} // namespace ry
