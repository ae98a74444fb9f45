// One full repaint of a 1920 x 1080 design view at zoom 30 and 100: 200 boxes in four columns and
// 300 connections between them, once over the dotted grid and once over a plain background.
// Run by hand: bench_designRepaint [repeats]
#include <designeditors/diagramkit/TestBox.h>
#include <designeditors/diagramkit/TestDiagram.h>

#include <designeditors/framework/GraphicsConnection.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>

namespace
{
const int BOXES = 200;
const int CONNECTIONS = 300;
const int COLUMNS = 4;
const QSize VIEW_SIZE(1920, 1080);

// The same diagram with the scene's plain background in place of the grid.
class PlainDiagram : public TestDiagram
{
protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override
    {
        QGraphicsScene::drawBackground(painter, rect);
    }
};

void fill(TestDiagram& diagram)
{
    QList<TestEndpoint*> outputs;
    QList<TestEndpoint*> inputs;
    for (int i = 0; i < BOXES; ++i)
    {
        const QPointF position(150 + 400 * (i % COLUMNS), 40 + 120 * (i / COLUMNS));
        TestBox* box = TestBox::create(QStringLiteral("box_%1").arg(i), position);
        diagram.addItem(box);
        inputs.append(box->addEndpoint("in", QPointF(-110, 40)));
        outputs.append(box->addEndpoint("out", QPointF(110, 40)));
    }
    QRandomGenerator random(2014);
    for (int i = 0; i < CONNECTIONS; ++i)
    {
        TestEndpoint* from = outputs.at(random.bounded(BOXES));
        TestEndpoint* to = inputs.at(random.bounded(BOXES));
        auto* connection = new GraphicsConnection(from, to, true, QString(), QString(), &diagram);
        diagram.addItem(connection);
    }
}

double repaintMs(TestDiagram& diagram, int zoom, int repeats)
{
    QGraphicsView view(&diagram);
    view.resize(VIEW_SIZE);
    view.setTransform(QTransform::fromScale(zoom / 100.0, zoom / 100.0));
    view.centerOn(diagram.itemsBoundingRect().center());
    QImage target(VIEW_SIZE, QImage::Format_ARGB32_Premultiplied);

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
    {
        QPainter painter(&target);
        view.render(&painter, QRectF(), view.viewport()->rect());
    }
    return timer.nsecsElapsed() / 1e6 / repeats;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repeats = argc > 1 ? qMax(1, QString(argv[1]).toInt()) : 5;

    TestDiagram grid;
    PlainDiagram plain;
    fill(grid);
    fill(plain);
    for (int zoom : {30, 100})
    {
        std::printf("zoom %3d: grid %.1f ms, plain %.1f ms per full repaint (%d boxes, %d connections)\n", zoom,
            repaintMs(grid, zoom, repeats), repaintMs(plain, zoom, repeats), BOXES, CONNECTIONS);
    }
    return 0;
}
