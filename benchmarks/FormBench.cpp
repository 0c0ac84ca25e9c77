#include "Comparison.h"

#include "ryComponents/scrolling/RyScroller.h"
#include "ryCore/dataManager/DataController.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryToolkit/layout/VGroup.h"
#include "support/UI.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <malloc.h>

namespace ry::bench {
namespace {

constexpr int rowCount = 200;
constexpr QSize screenSize(1280, 800);

void showFirstFrame(QQuickWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.show();
    loop.exec();
}

/// Bound and themed text rows, each with its label, input and action button.
class OurForm {
public:
    OurForm()
    {
        auto* scroller = _screen.stage.add<RyScroller>(With::fullSize);
        auto* rows = scroller->addViewport<VGroup>(Style::dynamicIcon("Input_Keyboard"));

        const XML module = _data.createModuleNode("form");
        for (int row = 0; row < rowCount; ++row) {
            const QString number = QString::number(row);
            auto* field =
                rows->add<RyDCInput>(With::fullWidth, With::padding(10, 5), Style::dynamicHoverColor("hoverColor1"));
            field->init(
                &_data, nullptr, module.append(XML("field" + number, "Value " + number)),
                XML("field", {XML("label", "Label " + number).with("translation", "true")}).with("editable", "true"));
        }
        _screen.walk.refresh(*scroller);
        showFirstFrame(_screen.stage.window());
    }

private:
    DataController _data;
    test::Screen _screen{screenSize, Stage::authoringDensity};
};

constexpr auto controlsForm = R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Window {
    id: window
    required property int rowCount

    Flickable {
        anchors.fill: parent
        contentHeight: rows.height

        Column {
            id: rows

            Repeater {
                model: window.rowCount

                RowLayout {
                    width: window.width

                    Label { text: "Label " + index; Layout.preferredWidth: window.width / 2 }
                    TextField { text: "Value " + index; Layout.fillWidth: true }
                    Button { text: "..." }
                }
            }
        }
    }
})";

/// The same rows of Qt Quick Controls. Their engine is warm and their QML compiled, as ours are after the first form.
class ControlsForm {
public:
    ControlsForm()
        : _window(qobject_cast<QQuickWindow*>(component().createWithInitialProperties(
            {{"rowCount", rowCount}, {"width", screenSize.width()}, {"height", screenSize.height()}})))
    {
        if (!_window)
            qFatal("%s", qPrintable(component().errorString()));
        showFirstFrame(*_window);
    }

private:
    static QQmlComponent& component()
    {
        static QQmlComponent* const compiled = [] {
            auto* engine = new QQmlEngine(QCoreApplication::instance());
            auto* made = new QQmlComponent(engine, engine);
            made->setData(controlsForm, {});
            return made;
        }();
        return *compiled;
    }

    std::unique_ptr<QQuickWindow> _window;
};

template<typename Form>
void timeToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<Form>();
        state.PauseTiming();
        form.reset();
        test::processEvents();
        state.ResumeTiming();
    }
}

double megabytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// What the form and its window hold on the heap. The script engine's own pages are not in it, which favours the
/// reference.
template<typename Form>
void memoryAtFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        test::processEvents();
        const double before = megabytesInUse();
        const Form form;
        report(state, megabytesInUse() - before);
    }
}

const Comparison formTime{{.name = "form",
                           .ours = timeToFirstFrame<OurForm>,
                           .reference = timeToFirstFrame<ControlsForm>,
                           .limit = 1,
                           .iterations = 3}};
const Comparison formMemory{{.name = "form-memory",
                             .ours = memoryAtFirstFrame<OurForm>,
                             .reference = memoryAtFirstFrame<ControlsForm>,
                             .limit = 1,
                             .unit = "MB",
                             .iterations = 1}};

} // namespace
} // namespace ry::bench
