#pragma once

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

/// Pages through a list that it does not hold. Give it the page size, the total and the start index, in that order.
///
/// Dispatches `Event::CHANGE` when a button moves the page, and when a smaller total pulls it down.
class RyPager : public Themed<Skinnable> {
public:
    SkinPart<RyButton> buttonFirst{this, "buttonFirst", Required};
    SkinPart<RyButton> buttonPrev{this, "buttonPrev", Required};
    SkinPart<RyButton> buttonNext{this, "buttonNext", Required};
    SkinPart<RyButton> buttonLast{this, "buttonLast", Required};
    SkinPart<RyLabel> label{this, "label"};

    RyPager();

    /// The pages are not counted anew until the total is set. A size below 1 makes one page of it all.
    int itemsPerPage() const { return _itemsPerPage; }
    void setItemsPerPage(int count) { _itemsPerPage = count; }

    int itemsTotal() const { return _itemsTotal; }
    void setItemsTotal(int count);

    /// The index of the first item on the page. Setting one shows the page that it lies on, even beyond the last, and
    /// dispatches nothing.
    int startIndex() const;
    void setStartIndex(int index);

protected:
    void partAdded(const Part& part) override;

private:
    void goBackTo(qint64 page);
    void goOnTo(qint64 page);
    void moveTo(qint64 page);
    void showPage();

    int _itemsPerPage = 10;
    int _itemsTotal = 0;
    // Wide enough to count on from any index.
    qint64 _page = 1;
    qint64 _pageCount = 1;
};

} // namespace ry
