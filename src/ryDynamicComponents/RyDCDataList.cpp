#include "ryDynamicComponents/RyDCDataList.h"
#include "ryClasses/StructureVocabulary.h"

#include "ryCommonLibrary/dataStructures/DDataList.h"
#include "ryComponents/tables/RowXML.h"
#include "ryPopUps/RyPopUpInfoList.h"
#include "ryPopUps/RyPopUpOK.h"

namespace ry {

namespace {

// The list picker reads `autoSelect` from the same node.
[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<RyDCDataList>(
    {"listData", "multipleSelection", "infoData", "selectionData", "listColors", "autoSelect"});

} // namespace

RyDCDataList::RyDCDataList()
    : _table(make<DataTable>())
{
    useDataStructure<DDataList>();
    useSkin("RyDCDataListSkin");
    _table->setBlockingField("blocked");
    _table->addEventListener(TableEvent::ITEM_TOGGLED, this, &RyDCDataList::recordSelection);
    _table->addEventListener(TableEvent::INFO_REQUESTED, this, &RyDCDataList::showInformation);
}

void RyDCDataList::build(const XML& structure)
{
    const XML columns = structure.child("listData");
    const bool isStillBound = writeNode<DDataList>([columns](DDataList& node) {
        node.setSortProperty(columns.attribute("defaultSortProperty"));
        node.setSortDirection(columns.attribute("defaultSortDirection"));
    });
    if (!isStillBound)
        return;

    _multipleSelection = structure.flag("multipleSelection");
    _infoTemplate = structure.child("infoData");
    _selectionTemplate = structure.child("selectionData");
    // A copy, since each refresh writes the colours of its theme into it.
    const XML colors = structure.child("listColors");
    _listColors = colors ? colors.copy() : XML();
    _table->setListColors(_listColors);
    if (_listColors)
        applyTheme(*this);
    setColumnsAsXML(columns.children());
}

void RyDCDataList::loadValue()
{
    if (!headerRow)
        return;
    headerRow->sortPropertyXML = dataXML().child("sortProperty");
    headerRow->sortDirectionXML = dataXML().child("sortDirection");
}

void RyDCDataList::setColumnsAsXML(const std::vector<XML>& elements)
{
    auto columns = std::make_shared<std::vector<DataColumn>>();
    if (_multipleSelection)
        columns->push_back(DataColumn::marker(DataColumn::selectionMarker));
    for (const XML& element : elements) {
        DataColumn& column = columns->emplace_back(DataColumn::of(element));
        column.dayVisible = element.flag("dayVisible");
        column.timeVisible = element.flag("timeVisible");
    }
    if (_infoTemplate)
        columns->push_back(DataColumn::marker(DataColumn::infoMarker));
    _table->setColumns(std::move(columns));
    if (_table->rowCount() > 0)
        setDataProvider(dataProvider());
}

void RyDCDataList::setDataProvider(const QJsonArray& rows)
{
    const Weak self(this);
    deselectAllItems();
    if (self)
        _table->setItems(rows, fillUpItemCount);
}

void RyDCDataList::refreshSkin(IDynamicSkinManager& manager)
{
    if (_listColors) {
        for (const XML& rule : _listColors.children()) {
            const QString color = rule.text();
            rule.setAttribute("color", color.startsWith("0x") ? color : QString::number(manager.getColor(color)));
        }
        _table->setListColors(_listColors);
    }
    RyDynamicComponent::refreshSkin(manager);
}

void RyDCDataList::destroy()
{
    _confirmation.hide();
    _infoDialog.hide();
    RyDynamicComponent::destroy();
    loadValue(); // The header lets go of the node too.
}

// The skin

void RyDCDataList::skinAttached()
{
    _table->setRowFactory([this] { return rowRenderer.create(); });
    _table->setHeader(headerRow);
    _table->showIn(*container, scroller->viewport() ? *scroller->viewport() : *container);
    RyDynamicComponent::skinAttached();
}

void RyDCDataList::partRemoved(const Part& part)
{
    if (part.is(container))
        container->removeElement(_table);
    RyDynamicComponent::partRemoved(part);
}

void RyDCDataList::measure()
{
    RyDynamicComponent::measure();
    if (skin())
        setMeasuredSize(measuredSize() - QSizeF(0, _table->surplusHeight()), skin()->minimumSize());
}

// The selection

void RyDCDataList::recordSelection(const TableEvent& toggle)
{
    const Weak self(this);
    if (_table->isSelected(toggle.index)) {
        const XML record = rows::recordOf(_table->itemAt(toggle.index), _selectionTemplate, "selectedItem");
        _selectionRecords[toggle.index] = record;
        writeNode<DDataList>([record](DDataList& node) { node.addSelectedItem(record); });
    } else if (const auto entry = _selectionRecords.extract(toggle.index)) {
        writeNode<DDataList>([&entry](DDataList& node) { node.deleteSelectedItem(entry.mapped()); });
    }
    if (self)
        dispatchEvent(Event::SELECT);
}

void RyDCDataList::deselectAllItems()
{
    _table->deselectAll();
    if (_selectionRecords.empty())
        return;
    writeNode<DDataList>([records = std::exchange(_selectionRecords, {})](DDataList& node) {
        for (const auto& [index, record] : records)
            node.deleteSelectedItem(record);
    });
}

// Information and call

void RyDCDataList::showInformation(const TableEvent& request)
{
    if (!_infoTemplate || !uiController())
        return;
    // The record is made now, since other rows may arrive while the dialog is open.
    const RowObject row = _table->itemAt(request.index);
    const XML record = rows::recordOf(row, _selectionTemplate, "infoItem");
    auto* dialog = _infoDialog.show<RyPopUpInfoList>(*uiController(), {}, [this, record] { endInformation(record); });
    _infoDialog.stayOpenOnClose([this, record](const QString&) { confirmCall(record); });
    dialog->setStructureXML(rows::informationOn(row, _infoTemplate));
}

void RyDCDataList::confirmCall(const XML& record)
{
    auto* question =
        _confirmation.show<RyPopUpOK>(*uiController(), [this, record](RyPopUpOK&) { announceCall(record); });
    question->initControllers(dataController(), uiController());
    question->setStructureXML(XML("popUpStructure", {XML("label", _infoTemplate.attribute("warningLabel")),
                                                     XML("message", _infoTemplate.attribute("warningMessage"))}));
}

void RyDCDataList::announceCall(const XML& record)
{
    // Both in one write, so that the record goes again even when a watcher takes the field away.
    const Weak self(this);
    writeNode<DDataList>([record](DDataList& node) {
        node.addInfoItem(record);
        node.deleteInfoItem(record);
    });
    if (self)
        _infoDialog.hide();
}

void RyDCDataList::endInformation(const XML& record)
{
    writeNode<DDataList>([record](DDataList& node) { node.deleteInfoItem(record); });
}

} // namespace ry
