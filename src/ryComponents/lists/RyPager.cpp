/*
 * Keeps a one-based page and a page count, and converts between pages and item indexes. Clicks
 * pass through `goBackTo` or `goOnTo`, which ignore them at the first or last page, and then
 * through `moveTo`.
 */
#include "ryComponents/lists/RyPager.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {{Style::dynamicBackgroundColor, Style::backgroundColor, "pagerColorBackground"}};

} // namespace

RyPager::RyPager()
{
    useKeys(keys);
    useSkin("RyPagerSkin");
}

void RyPager::setItemsTotal(int count)
{
    _itemsTotal = count;
    // Rounds up: 21 items at 10 a page give 20 / 10 + 1 = 3 pages, 20 items give 2.
    _pageCount = _itemsPerPage > 0 && count > 0 ? (count - 1) / _itemsPerPage + 1 : 1;
    if (_page > _pageCount) {
        _page = _pageCount;
        if (!dispatchEvent(Event::CHANGE))
            return;
    }
    // `setStartIndex` leaves page 0 when the page size is below 1.
    _page = std::max<qint64>(_page, 1);
    showPage();
}

int RyPager::startIndex() const
{
    return static_cast<int>((_page - 1) * std::max(_itemsPerPage, 0));
}

void RyPager::setStartIndex(int index)
{
    // Index 25 at 10 a page gives page 3, for which `startIndex` returns 20.
    _page = _itemsPerPage > 0 ? qint64(index) / _itemsPerPage + 1 : 0;
    showPage();
}

void RyPager::partAdded(const Part& part)
{
    Themed::partAdded(part);
    if (part.is(buttonFirst))
        buttonFirst->addEventListener(MouseEvent::CLICK, this, [this] { goBackTo(1); });
    else if (part.is(buttonPrev))
        buttonPrev->addEventListener(MouseEvent::CLICK, this, [this] { goBackTo(_page - 1); });
    else if (part.is(buttonNext))
        buttonNext->addEventListener(MouseEvent::CLICK, this, [this] { goOnTo(_page + 1); });
    else if (part.is(buttonLast))
        buttonLast->addEventListener(MouseEvent::CLICK, this, [this] { goOnTo(_pageCount); });
    else if (part.is(label))
        showPage();
}

void RyPager::goBackTo(qint64 page)
{
    if (_page > 1)
        moveTo(page);
}

void RyPager::goOnTo(qint64 page)
{
    if (_page < _pageCount)
        moveTo(page);
}

void RyPager::moveTo(qint64 page)
{
    // Set before the event goes out, so that listeners read the new `startIndex`.
    _page = page;
    showPage();
    dispatchEvent(Event::CHANGE);
}

void RyPager::showPage()
{
    if (label)
        label->setText(QStringLiteral("%1 / %2").arg(_page).arg(_pageCount));
}

} // namespace ry
