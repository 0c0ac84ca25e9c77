#include "Comparison.h"

#include "ryCommonLibrary/tools/RegExpWatcher.h"
#include "ryCore/dataManager/DataController.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/files/Storage.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <deque>

using namespace Qt::StringLiterals;

namespace ry::bench {
namespace {

constexpr int fieldsPerModule = 100;
constexpr int modulesInAMegabyte = 200;

/// A data layer whose modules have a hundred fields each.
struct Layer {
    explicit Layer(int modules, const QString& value = u"no"_s)
    {
        for (int moduleIndex = 0; moduleIndex < modules; ++moduleIndex) {
            const XML module = data.createModuleNode(u"module%1"_s.arg(moduleIndex));
            for (int fieldIndex = 0; fieldIndex < fieldsPerModule; ++fieldIndex) {
                lastField = module.append(XML(u"field%1"_s.arg(fieldIndex), value));
                references.append(u"$%1.%2$"_s.arg(module.name(), lastField.name()));
            }
        }
    }

    /// One flag on each field.
    std::deque<RegExpWatcher> bind()
    {
        std::deque<RegExpWatcher> flags;
        for (const QString& reference : references)
            flags.emplace_back(reference, u"^yes$"_s, &data);
        return flags;
    }

    DataController data;
    QStringList references;
    XML lastField;
};

template<int bindings>
void flipOneFlag(benchmark::State& state)
{
    Layer layer(bindings / fieldsPerModule);
    const std::deque<RegExpWatcher> flags = layer.bind();
    for ([[maybe_unused]] auto iteration : state) {
        const bool before = flags.back().value();
        layer.lastField.setText(before ? u"no"_s : u"yes"_s);
        if (flags.back().value() == before)
            state.SkipWithError("The flag did not flip.");
    }
}

template<int bindings>
void bindAndRelease(benchmark::State& state)
{
    Layer layer(bindings / fieldsPerModule);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(layer.bind());
}

Layer megabyteLayer()
{
    return Layer(modulesInAMegabyte, u"Kratzer & Delle, Tür 3"_s);
}

void autoSave(benchmark::State& state)
{
    Layer layer = megabyteLayer();
    if (!layer.data.setDataSave(storage::path("ours.xml")))
        state.SkipWithError("The process file cannot be written.");
    int revision = 0;
    for ([[maybe_unused]] auto iteration : state)
        layer.lastField.setAttribute("revision", QString::number(++revision));
}

void writeWithQt(benchmark::State& state)
{
    // Names and texts lie ready in plain lists, so that Qt is not charged for walking our tree.
    using Fields = std::vector<std::pair<QString, QString>>;
    std::vector<std::pair<QString, Fields>> modules;
    const Layer layer = megabyteLayer();
    for (const XML& module : layer.data.dataLayer().children()) {
        Fields& fields = modules.emplace_back(module.name(), Fields()).second;
        for (const XML& field : module.children())
            fields.emplace_back(field.name(), field.text());
    }

    QDir().mkpath(storage::directory());
    for ([[maybe_unused]] auto iteration : state) {
        QSaveFile file(storage::path("reference.xml"));
        file.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(2);
        writer.writeStartElement("data");
        for (const auto& [moduleName, fields] : modules) {
            writer.writeStartElement(moduleName);
            for (const auto& [name, text] : fields)
                writer.writeTextElement(name, text);
            writer.writeEndElement();
        }
        writer.writeEndDocument();
        if (!file.commit())
            state.SkipWithError("The reference file cannot be written.");
    }
}

/// Small enough that the time is the file's, not the text's.
constexpr int modulesInAProcess = 2;

/// Quitting with a replaced value that no save has written yet.
void quitWithAnUnsavedValue(benchmark::State& state)
{
    Layer layer(modulesInAProcess);
    if (!layer.data.setDataSave(storage::path("ours.xml")))
        state.SkipWithError("The process file cannot be written.");
    int revision = 0;
    for ([[maybe_unused]] auto iteration : state) {
        layer.lastField.setText(QString::number(++revision));
        Device::current().dispatchEvent(Device::QUITTING);
    }
}
/// The same bytes written beside the file and renamed over it, which is all that a program that ends can wait for.
void writeAndRename(benchmark::State& state)
{
    const Layer layer(modulesInAProcess);
    const QString path = storage::path("reference.xml");
    QDir().mkpath(storage::directory());
    for ([[maybe_unused]] auto iteration : state) {
        QFile file(path + u".new"_s);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(layer.data.dataLayer().toUtf8()) > 0;
        file.close();
        if (!written || std::rename(qPrintable(file.fileName()), qPrintable(path)) != 0)
            state.SkipWithError("The reference file cannot be written.");
    }
}

const Comparison edit{
    {.name = "edit", .ours = flipOneFlag<10'000>, .reference = flipOneFlag<100>, .limit = 1.5, .cores = Cores::One}};
// Ten times the bindings should cost ten times as much. Beyond a few thousand, how much more a binding costs depends
// on how much of the last-level cache other programs leave to this one, not on this code, so the growth is measured
// below that.
const Comparison bind{{.name = "bind",
                       .ours = bindAndRelease<3'000>,
                       .reference = bindAndRelease<300>,
                       .limit = 12,
                       .cores = Cores::One}};
const Comparison autosave{
    {.name = "autosave", .ours = autoSave, .reference = writeWithQt, .limit = 1.25, .cores = Cores::One}};
const Comparison quit{
    {.name = "quit", .ours = quitWithAnUnsavedValue, .reference = writeAndRename, .limit = 2, .cores = Cores::One}};

} // namespace
} // namespace ry::bench
