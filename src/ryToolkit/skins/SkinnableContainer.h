#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/skins/Skinnable.h"

namespace ry {

/// A skinnable component whose elements show in the skin's `contentGroup`, after those that the skin itself puts there,
/// and move on to each new skin. The skin's state is `normal` or `disabled`.
class SkinnableContainer : public Skinnable {
public:
    SkinPart<Group> contentGroup{this, "contentGroup"};

    const Elements& elements() const override;
    void addElement(DisplayObject* element) override;
    void addElementAt(DisplayObject* element, int index) override;
    void removeElement(DisplayObject* element) override;

protected:
    State skinState() const override;
    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;

private:
    mutable std::vector<Weak<DisplayObject>> _content;
    mutable Elements _livingContent;
};

} // namespace ry
