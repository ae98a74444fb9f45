// One drag step of an item in a 1,000-item column, stacked and collision laid out, against a plain
// re-lay of the same column.
#include "BenchTiming.h"

#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>

#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <cstdio>

namespace
{
constexpr int ITEMS = 1000;

// A column that takes every item.
class BenchColumn : public GraphicsColumn
{
public:
    using GraphicsColumn::GraphicsColumn;
    bool isItemAllowed(QGraphicsItem*, unsigned int) const override { return true; }
};

// The drag rate is taken first and the plain re-lay afterwards on the same column, so the re-lay
// works on the order the last drag step left.
void benchColumn(const char* kind, ColumnTypes::ColumnContentType contentType)
{
    QGraphicsScene scene;
    // Declared after the scene it points to, so it is destroyed before the scene.
    QSharedPointer<GraphicsColumnLayout> layout(new GraphicsColumnLayout(&scene));
    auto desc = QSharedPointer<ColumnDesc>::create("bench", contentType, ColumnTypes::INTERFACE, 299);
    auto* column = new BenchColumn(desc, layout.data(), false);
    layout->addColumn(column, true);

    QList<QGraphicsRectItem*> items;
    for (int i = 0; i < ITEMS; ++i)
    {
        auto* item = new QGraphicsRectItem(-40, 0, 80, 40);
        scene.addItem(item);
        item->setPos(0, 60 + i * 60);
        column->addItem(item, true);
        items.append(item);
    }
    column->updateItemPositions();

    QGraphicsRectItem* dragged = items.at(ITEMS / 2);
    // Read after the first re-lay, so the drag swings around the position the column gave the
    // item, not the seeded 60 + 500 * 60 = 30060.
    const qreal home = dragged->y();
    bool down = false;
    const double steps = perSecond([&] {
        // Back and forth across the neighbour, so every step reorders.
        down = !down;
        dragged->setY(home + (down ? 75 : -75));
        column->onMoveItem(dragged);
    }, 1.0);
    const double relays = perSecond([&] { column->updateItemPositions(); }, 1.0);

    // perSecond gives a rate, so 1e6 divided by it is microseconds per call: 20,000 steps per
    // second print as 50.0 us.
    std::printf("%s column, %d items: drag step %.1f us, plain re-lay %.1f us\n", kind, ITEMS, 1e6 / steps,
        1e6 / relays);
}
}

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be in
    // place before that. A value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchColumn("Stacked", ColumnTypes::CUSTOM);
    benchColumn("Collision", ColumnTypes::IO);
    return 0;
}
