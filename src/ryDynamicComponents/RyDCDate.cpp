#include "ryDynamicComponents/RyDCDate.h"
#include "ryClasses/StructureVocabulary.h"

#include "ryCommonLibrary/tools/RyDateParser.h"
#include "ryComponents/text/RyLabel.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPopUps/RyPopUpCalendar.h"

namespace ry {

namespace {

[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<RyDCDate>({"dayVisible", "timeVisible"});

QString clockText()
{
    return RyDateParser::timestamp(Clock::instance().currentDateTime());
}

} // namespace

RyDCDate::RyDCDate()
{
    setStyle(Style::popUp, Class<RyPopUp>::of<RyPopUpCalendar>());
    setValueTranslation(true);
}

void RyDCDate::build(const XML& structure)
{
    _dayVisible = structure.flag("dayVisible");
    _timeVisible = structure.flag("timeVisible");
    updateParts();
    RyDCInput::build(structure);
}

void RyDCDate::setDefaultValue(const QString& text)
{
    RyDCInput::setDefaultValue(text == "currentDate" ? clockText() : text);
}

void RyDCDate::updateParts()
{
    const auto handFlagsTo = [this](auto& part) {
        part.setDateParserDayVisible(_dayVisible);
        part.setDateParserTimeVisible(_timeVisible);
    };
    handFlagsTo(*itemInput);
    if (itemValue)
        handFlagsTo(*itemValue);
    RyDCInput::updateParts();
}

QString RyDCDate::textToSave() const
{
    return itemInput->rootText();
}

void RyDCDate::inipPopUpStructure()
{
    const QString value = itemInput->rootText();
    popUp()->initControllers(dataController(), uiController());
    popUp()->setStructureXML(XML("structure", {
                                                  XML("label", itemLabel ? label() : QString()),
                                                  XML("value", value.isEmpty() ? clockText() : value),
                                                  flagElement("dayVisible", _dayVisible),
                                                  flagElement("timeVisible", _timeVisible),
                                                  XML("minYear", "2000"),
                                                  XML("maxYear", "2030"),
                                                  XML("minMonth", "1"),
                                                  XML("maxMonth", "12"),
                                                  XML("minDay", "1"),
                                                  XML("maxDay", "31"),
                                              }));
}

} // namespace ry
