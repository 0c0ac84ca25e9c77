/*
 * Builds the same six-column table with the program's own list and with Qt Quick Controls, and
 * compares how long each takes to its first frame and how scrolling cost changes with the number
 * of rows. The `Comparison` constants at the end register themselves during static initialization,
 * with functions that take only a `benchmark::State`. Row counts are therefore template arguments
 * all the way down to `OurTable` and the QML window.
 */
#include "Comparison.h"
#include "Windows.h"

#include "ryDynamicComponents/RyDCDataList.h"
#include "support/UI.h"

namespace ry::bench {
namespace {

constexpr int columnCount = 6;
constexpr QSize screenSize(1280, 800);

/// No two cells read the same, so that no cache of texts helps.
QString cellText(int row, int column)
{
    return QString("Cell %1.%2").arg(row).arg(column);
}

/// A bound and themed table that fills its window.
class OurTable {
public:
    explicit OurTable(int rowCount)
    {
        const XML columns("listData");
        // The columns and the rows below both take their keys from `fieldName`, "field0" to
        // "field5", which is what binds a cell to its column.
        for (int column = 0; column < columnCount; ++column)
            columns.append(XML(fieldName(column), "Title").with("percentWidth", "10"));
        QJsonArray rows;
        for (int row = 0; row < rowCount; ++row) {
            RowObject item;
            for (int column = 0; column < columnCount; ++column)
                item.insert(fieldName(column), cellText(row, column));
            rows.append(item);
        }

        _list->init(nullptr, nullptr, XML("list"), XML("list", {columns}));
        _screen.walk.refresh(*_list);
        _list->setDataProvider(rows);
        showFirstFrame(window());
        // Checked only after a frame was shown, so that a table that stays empty ends the run
        // instead of passing for a fast one.
        if (!_list->table().rowAt(0))
            qFatal("The table shows no rows.");
    }

    QQuickWindow& window() { return _screen.stage.window(); }
    Group& viewport() const { return *_list->scroller->viewport(); }

private:
    static QString fieldName(int column) { return "field" + QString::number(column); }

    // Must stay declared before `_list`, whose initializer already adds the list to this screen's
    // stage.
    test::Screen _screen{screenSize, Stage::authoringDensity};
    RyDCDataList* _list = _screen.stage.add<RyDCDataList>(With::fullSize);
};

constexpr char controlsTable[] = R"(
import QtQuick
import QtQuick.Controls.Basic

Window {
    id: window
    required property int rowCount
    required property int columnCount

    Flickable {
        anchors.fill: parent
        contentHeight: cells.height

        Grid {
            id: cells
            columns: window.columnCount

            Repeater {
                model: window.rowCount * window.columnCount

                ItemDelegate {
                    width: window.width / window.columnCount
                    height: 55
                    text: "Cell " + Math.floor(index / window.columnCount) + "." + index % window.columnCount
                }
            }
        }
    }
})";

template<int rowCount>
auto showOurs()
{
    return std::make_unique<OurTable>(rowCount);
}

template<int rowCount>
auto showControls()
{
    return showReferenceWindow<controlsTable>(screenSize, {{"rowCount", rowCount}, {"columnCount", columnCount}});
}

/// Scrolls as a thrown table does, and turns round at either end. Each frame is drawn at once, so that the wait for the
/// next one does not hide what it costs.
template<int rowCount>
void scrollOneFrame(benchmark::State& state)
{
    // Built before the loop over `state`, so the time to create and first show the table is not
    // part of a frame's cost.
    OurTable table(rowCount);
    Group& viewport = table.viewport();
    int frames = 0;
    // The direct connection counts within the `sendEvent` call below, so no count is still queued
    // when the loop ends.
    QObject::connect(
        &table.window(), &QQuickWindow::afterAnimating, &table.window(), [&frames] { ++frames; }, Qt::DirectConnection);

    qreal step = 40;
    for (auto _ : state) {
        const qreal next = viewport.verticalScrollPosition() + step;
        // With a content height of 1000 and a viewport of 800 the last position is 200. From there
        // the next would be 240, so the step becomes -40 and the table moves to 160.
        if (next < 0 || next > viewport.contentHeight() - viewport.height())
            step = -step;
        // Adds the step afresh rather than using `next`, which was computed before the step may
        // have changed its sign.
        viewport.setVerticalScrollPosition(viewport.verticalScrollPosition() + step);
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&table.window(), &frame);
    }
    // Extra frames do no harm, but with fewer frames than iterations some steps would have been
    // timed without their drawing.
    if (frames < state.iterations())
        state.SkipWithError("Not every step was drawn.");
}

// A limit of 1 means that the median ratio of our time to the reference's may not exceed even. One
// iteration per round is one window built and shown.
const Comparison table{{.name = "table",
                        .ours = timeToFirstFrame<showOurs<1000>>,
                        .reference = timeToFirstFrame<showControls<1000>>,
                        .limit = 1,
                        .iterations = 1}};
// Both sides are our table, with ten times the rows on the first. If 100 rows take 20 ms, 1000
// rows may take up to 240 ms.
const Comparison growth{{.name = "table-growth",
                         .ours = timeToFirstFrame<showOurs<1000>>,
                         .reference = timeToFirstFrame<showOurs<100>>,
                         .limit = 12,
                         .iterations = 1}};
const Comparison scroll{
    {.name = "scroll", .ours = scrollOneFrame<1000>, .reference = scrollOneFrame<30>, .limit = 1.5, .iterations = 30}};

} // namespace
} // namespace ry::bench
