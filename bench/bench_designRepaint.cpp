// One full repaint of a 1920 x 1080 design view at zoom 30 and 100: 200 boxes in four columns and
// 300 connections between them, once over the dotted grid and once over a plain background. The
// first repaint and the median of the following ones, in ms. With a folder, the pictures go there
// as PNG files, or, when the folder already holds them, are compared with those pixel by pixel.
// Run by hand: bench_designRepaint [repeats] [picture folder]
#include "BenchTiming.h"

#include <designeditors/diagramkit/TestBox.h>
#include <designeditors/diagramkit/TestDiagram.h>

#include <designeditors/framework/GraphicsConnection.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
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

struct Repaint
{
    double firstMs = 0;
    double laterMs = 0;
    QImage picture;
};

Repaint repaint(TestDiagram& diagram, int zoom, int repeats)
{
    QGraphicsView view(&diagram);
    view.resize(VIEW_SIZE);
    view.setTransform(QTransform::fromScale(zoom / 100.0, zoom / 100.0));
    view.centerOn(diagram.itemsBoundingRect().center());
    QImage target(VIEW_SIZE, QImage::Format_ARGB32_Premultiplied);

    Repaint result;
    QList<double> samples;
    for (int i = 0; i <= repeats; ++i)
    {
        target.fill(Qt::transparent);
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&target);
            view.render(&painter, QRectF(), view.viewport()->rect());
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        if (i == 0)
        {
            result.firstMs = ms;
            result.picture = target;
        }
        else
        {
            samples.append(ms);
        }
    }
    result.laterMs = medianMs(samples);
    return result;
}

// Keeps the picture in the folder, or compares it with the one kept there; false on a difference.
bool keepOrCompare(const QString& folder, const QString& name, const QImage& picture)
{
    if (folder.isEmpty())
    {
        return true;
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!QFileInfo::exists(path))
    {
        QDir().mkpath(folder);
        picture.save(path);
        return true;
    }
    const QImage kept = QImage(path).convertToFormat(picture.format());
    int differing = 0;
    for (int y = 0; y < qMin(kept.height(), picture.height()); ++y)
    {
        for (int x = 0; x < qMin(kept.width(), picture.width()); ++x)
        {
            differing += kept.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
        }
    }
    if (kept.size() != picture.size() || differing > 0)
    {
        std::printf("  %s differs from the kept picture in %d pixels\n", qPrintable(name), differing);
        return false;
    }
    std::printf("  %s is the kept picture, pixel for pixel\n", qPrintable(name));
    return true;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repeats = argc > 1 ? qMax(1, QString(argv[1]).toInt()) : 5;
    const QString folder = argc > 2 ? QString(argv[2]) : QString();

    TestDiagram grid;
    PlainDiagram plain;
    fill(grid);
    fill(plain);
    std::printf("load average %s, %d boxes, %d connections, median of %d repaints after the first\n",
        qPrintable(loadAverage()), BOXES, CONNECTIONS, repeats);
    bool same = true;
    for (int zoom : {30, 100})
    {
        const Repaint onGrid = repaint(grid, zoom, repeats);
        const Repaint onPlain = repaint(plain, zoom, repeats);
        std::printf("zoom %3d: grid first %.1f ms, median %.1f ms; plain first %.1f ms, median %.1f ms\n", zoom,
            onGrid.firstMs, onGrid.laterMs, onPlain.firstMs, onPlain.laterMs);
        same = keepOrCompare(folder, QStringLiteral("grid_%1").arg(zoom), onGrid.picture) && same;
        same = keepOrCompare(folder, QStringLiteral("plain_%1").arg(zoom), onPlain.picture) && same;
    }
    return same ? 0 : 1;
}
