/*
 * Builds one line for each child of the structure and drops the previous lines first. An entry
 * becomes a date or a text line, gets its own small structure and is handed to the list group. The
 * call button's visibility follows from its label.
 */
#include "ryPopUps/RyPopUpInfoList.h"

namespace ry {

RyPopUpInfoList::RyPopUpInfoList()
{
    useSkin("RyPopUpInfoListSkin");
}

void RyPopUpInfoList::initStructure(const XML& structure)
{
    removeLines();
    // With a null structure the list stays empty and the call button is left as it was.
    if (!structure)
        return;
    for (const XML& entry : structure.children())
        addLine(entry);
    buttonCall->setLabel(structure.attribute("buttonCall"));
    buttonCall->setShown(!buttonCall->label().isEmpty());
}

void RyPopUpInfoList::removeLines()
{
    for (DisplayObject* line : Elements(listGroup->elements())) {
        if (UIComponent* component = line->asComponent())
            component->destroy();
        line->discard();
    }
}

void RyPopUpInfoList::addLine(const XML& entry)
{
    const bool isDate = entry.flag("dayVisible") || entry.flag("timeVisible");
    // One of the two flags is enough for a date line.
    std::unique_ptr<RyDCInput> line = isDate ? dateField.create() : textField.create();
    if (!line)
        return;
    if (entry.text() == "null")
        entry.setText({});
    // A date line translates its value anyway.
    if (entry.flag("translation"))
        line->setValueTranslation(true);
    line->init(dataController, uiController, entry,
               XML("structure", {XML("label", entry.attribute("label")).with("translation", "true")})
                   .with("editable", "false")
                   .with("dayVisible", entry.attribute("dayVisible"))
                   .with("timeVisible", entry.attribute("timeVisible")));
    applyTheme(*listGroup->adopt(std::move(line)));
}

} // namespace ry
