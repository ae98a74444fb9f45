// Renders a small design scene for CI's screenshot step: two boxes, two unrelated connections
// that cross (grey gap marks), two connections of one endpoint that cross (junction dot), an
// invalid endpoint with a line being drawn from it (red outline, red free ends), a selected blue
// connection and a grey off-page connection between two off-page connectors. The program checks
// that the picture holds the blue, grey, red and junction colours where it drew them.
#include "ShotColours.h"
#include "ShotRender.h"

#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include "ShotPixels.h"

#include <designeditors/framework/GraphicsConnection.h>

#include <QApplication>
#include <QImage>

#include <cstdio>

namespace
{
// The off-page choice goes into the options because they are read when the box creates the
// endpoint; direction and fill are set on it afterwards.
TestEndpoint* addEndpoint(TestBox* box, const QString& name, const QPointF& position, const QVector2D& direction,
    const QColor& fill, bool offPage = false)
{
    TestEndpoint::Options options;
    options.fixedDirection = true;
    options.offPageConnector = offPage;
    TestEndpoint* endpoint = box->addEndpoint(name, position, options);
    endpoint->setDirection(direction);
    endpoint->setBrush(fill);
    return endpoint;
}

// The route is given in scene coordinates, and its first and last points must be the scene
// positions of the two endpoints. The connection joins the scene before it gets its route, and the
// scene owns it from then on.
GraphicsConnection* connect(TestDiagram& diagram, ConnectionEndpoint* from, ConnectionEndpoint* to,
    const QList<QPointF>& route)
{
    auto* connection = new GraphicsConnection(from, to, true, QString(), QString(), &diagram);
    diagram.addItem(connection);
    connection->setRoute(route);
    return connection;
}

}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }

    TestDiagram diagram;
    // With this box at the origin, its endpoint positions are scene positions too. The other box
    // adds 420 to x, so its endpoint at (-110, 60) lies at (310, 60).
    TestBox* cpu = TestBox::create("cpu_0", QPointF(0, 0));
    TestBox* memory = TestBox::create("mem_0", QPointF(420, 0));
    cpu->setBrush(QColor(216, 236, 255));
    memory->setBrush(QColor(216, 236, 255));
    diagram.addItem(cpu);
    diagram.addItem(memory);

    const QColor master(50, 203, 203);
    const QColor slave(50, 153, 100);
    TestEndpoint* cpuData = addEndpoint(cpu, "data", QPointF(110, 20), QVector2D(1, 0), master);
    TestEndpoint* cpuIrq = addEndpoint(cpu, "irq", QPointF(110, 60), QVector2D(1, 0), master);
    TestEndpoint* cpuClock = addEndpoint(cpu, "clk", QPointF(0, 80), QVector2D(0, 1), master);
    TestEndpoint* cpuDebug = addEndpoint(cpu, "debug", QPointF(0, 0), QVector2D(0, -1), master, true);
    TestEndpoint* memoryData = addEndpoint(memory, "data", QPointF(-110, 60), QVector2D(-1, 0), slave);
    TestEndpoint* memoryIrq = addEndpoint(memory, "irq", QPointF(-110, 20), QVector2D(-1, 0), slave);
    TestEndpoint* memoryClock = addEndpoint(memory, "clk", QPointF(0, 80), QVector2D(0, 1), slave);
    TestEndpoint* memoryTest = addEndpoint(memory, "test_clk", QPointF(50, 80), QVector2D(0, 1), slave);
    TestEndpoint* memoryDebug = addEndpoint(memory, "debug", QPointF(0, 0), QVector2D(0, -1), slave, true);
    TestEndpoint* memoryDraft = addEndpoint(memory, "draft", QPointF(110, 40), QVector2D(1, 0), slave);
    // A design-only interface on a packaged component is invalid: red outline.
    memoryDraft->setTemporary(true);
    // Called after the flag is set, so that the outline is worked out from the new state.
    memoryDraft->updateOutline();

    // This route goes down x = 210 from y = 20 to 60, and the next one runs along y = 40 from x =
    // 150 to 260. They cross at (210, 40) without a common endpoint, which calls for a gap mark;
    // the sample at (210, 33) lies just above the crossing.
    connect(diagram, cpuData, memoryData, {{110, 20}, {210, 20}, {210, 60}, {310, 60}});
    GraphicsConnection* selected = connect(diagram, cpuIrq, memoryIrq,
        {{110, 60}, {150, 60}, {150, 40}, {260, 40}, {260, 20}, {310, 20}});
    connect(diagram, cpuClock, memoryClock, {{0, 80}, {0, 140}, {420, 140}, {420, 80}});
    // Both clock routes start at cpuClock. The one above runs along y = 140 and this one goes down
    // x = 200 from 100 to 160, so they meet at (200, 140), where the junction dot is sampled.
    connect(diagram, cpuClock, memoryTest, {{0, 80}, {0, 100}, {200, 100}, {200, 160}, {470, 160}, {470, 80}});
    GraphicsConnection* offPage = connect(diagram, cpuDebug, memoryDebug, {{0, 0}, {0, -40}, {420, -40}, {420, 0}});
    offPage->toggleOffPage();
    // Built from two points instead of two endpoints. It starts at (530, 40), the scene position
    // of memoryDraft, and ends in open space at (620, 130), where the red free end is sampled.
    auto* drawn = new GraphicsConnection(QPointF(530, 40), QVector2D(1, 0), QPointF(620, 130), QVector2D(0, -1),
        &diagram);
    diagram.addItem(drawn);
    selected->setSelected(true);

    // The area has to enclose the routes and every sample point; a point outside it would map to a
    // pixel outside the picture.
    const QRectF source(-160, -80, 840, 280);
    const QImage image = renderAtDoubleSize(diagram, source);
    if (!image.save(argv[1]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }

    // Turns a scene point into a pixel of the doubled picture: (200, 40) lies 360 and 120 from the
    // area's corner at (-160, -80), which gives pixel (720, 240). The factor 2 must match the
    // scale used by renderAtDoubleSize().
    const auto pixel = [&source](qreal x, qreal y) { return ((QPointF(x, y) - source.topLeft()) * 2).toPoint(); };
    const struct
    {
        const char* what;
        QPoint at;
        QColor colour;
    } samples[] = {
        {"selected blue line", pixel(200, 40), Qt::blue},
        {"grey gap mark", pixel(210, 33), QColor(160, 160, 160)},
        {"junction dot", pixel(200, 140), Qt::black},
        {"grey off-page line", pixel(210, -30), QColor(180, 180, 180)},
        {"red free end", pixel(620, 130), Qt::red},
    };
    // All samples are tried even after one fails, so a single run names everything that is
    // missing. The picture is already saved by then and can be looked at.
    int missing = 0;
    for (const auto& sample : samples)
    {
        if (!holdsColour(image, sample.at, sample.colour))
        {
            std::fprintf(stderr, "The %s is missing from %s.\n", sample.what, argv[1]);
            ++missing;
        }
    }
    std::printf("Diagram scene: %s\n", argv[1]);
    return missing == 0 ? 0 : 1;
}
