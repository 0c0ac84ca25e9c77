/*
 * Shows option pickers, first on their own and then as form fields with data behind them. Plain
 * controls get their options through a data provider, while the fields get theirs in an XML
 * structure and are tied to nodes of the module "choices".
 */
#include "Page.h"
#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryComponents/lists/RyList.h"
#include "ryDynamicComponents/RyDCComboBox.h"

namespace ry::gallery {
namespace {

QJsonArray partNumbers(int count)
{
    QJsonArray items;
    for (int number = 1; number <= count; ++number)
        items.append(QString("Spare part %1").arg(number));
    return items;
}

void showControls(Page& page)
{
    Card& card = page.card("Combo box and list", "Both take the arrow keys, and typing finds an option.");
    const auto width = With::width(310);
    // Written for `List`, so that it can set up both combo boxes and the list. The options come
    // before the index that refers to them.
    const auto doors = [](List& list) {
        list.setDataProvider({"Front left", "Front right", "Rear left", "Rear right", "Tailgate"});
        list.setSelectedIndex(1);
    };
    card.sample<RyComboBox>("with a choice", width, doors);
    auto* parts = card.sample<RyComboBox>("20,000 options", width);
    parts->setDataProvider(partNumbers(20'000));
    parts->setPrompt("Spare part");
    card.sample<RyComboBox>("disabled", width, doors, With::enabled(false));
    card.row<RyList>(With::height(180), doors);
}

void showFields(Page& page)
{
    Card& card = page.card("Combo box field", "Hold a text with the keyboard icon to type a name of your own.");
    const XML nodes = page.dataController.createModuleNode("choices");
    const auto addField = [&](const QString& label, const QString& value = {}, bool editable = true) {
        const XML structure("body", {XML("label", label), XML("comboBox", {XML("options", "Saloon,Estate,Van")})});
        structure.with("value", value).with("editable", editable ? "true" : "false").with("otherValue", "true");
        auto* field = card.row<RyDCComboBox>();
        // Each field appends a `body` node of its own, so the four do not share a value although
        // their nodes have the same name.
        field->init(&page.dataController, &page.uiController, nodes.append(XML("body")), structure);
        return field;
    };
    addField("Body", "Estate");
    // This value is none of the three options, unlike "Estate" and "Van".
    addField("Custom name", "SONSTIGES");
    addField("Label as the prompt")->setPrompt(true);
    addField("Read-only", "Van", false);
}

const Section choices(45, "Choices", [](Page& page) {
    showControls(page);
    showFields(page);
});

} // namespace
} // namespace ry::gallery
