// The memory designer as a user meets it in the main window on a laptop's screen: the memory
// design of a platform whose bus reaches a RAM and a row of peripherals with register maps a few
// addresses long, pictured as it opens, for CI's screenshot step. Ends with 1 when the design does
// not open, when the view does not show the drawing's top left with the column headers (and its
// whole width where the view is as wide), or when a box's name or instance name is cut: reaching
// past the box's top or bottom edge, or shortened without an ellipsis and the whole text in the
// box's tool tip.
//   shot_MemoryDesignOpened <picture.png>

#include "ShotMainWindow.h"
#include "ShotSettle.h"

#include "designeditors/memorydesigner/diagram/MemoryDesignFixtures.h"

#include <common/TabDocument.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/diagram/MainMemoryGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerDiagram.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QApplication>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextStream>

// The icons live in the common library, linked as an archive; the macro stands outside any
// namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
QRectF shownArea(const QGraphicsView& view)
{
    return view.mapToScene(view.viewport()->rect()).boundingRect();
}

// What the view leaves out of the drawing's top left and the column headers; empty when it
// shows them.
QStringList missingTopLeft(const MemoryDesignDocument& document)
{
    QStringList missing;
    const QRectF shown = shownArea(*document.getView()).adjusted(-1, -1, 1, 1);
    const QRectF drawn = document.getDiagram()->drawnItemsRect();
    const QPointF topLeft(drawn.left(), qMin(drawn.top(), qreal(0)));
    // A view as wide as the drawing shows all of its width, a narrower one starts at its left.
    const bool showsWidth = drawn.width() <= shown.width()
        ? shown.left() <= drawn.left() && drawn.right() <= shown.right() : qAbs(shown.left() - drawn.left()) <= 2;
    if (!shown.contains(topLeft) || !showsWidth)
    {
        missing.append(QStringLiteral("the view shows %1, %2 to %3, %4 of the drawing's %5, %6 to %7")
            .arg(shown.left()).arg(shown.top()).arg(shown.right()).arg(shown.bottom())
            .arg(topLeft.x()).arg(topLeft.y()).arg(drawn.right()));
    }
    for (GraphicsColumn* column : document.getDiagram()->getColumnLayout()->getColumns())
    {
        const QRectF header = column->sceneBoundingRect();
        if (header.intersects(shown) && qAbs(header.top() - shown.top()) > 2)
        {
            missing.append(QStringLiteral("the header of %1 stands at %2, the view's top at %3")
                .arg(column->name()).arg(header.top()).arg(shown.top()));
        }
    }
    return missing;
}

// The box's name and instance name where they are cut.
QStringList cutNames(const MainMemoryGraphicsItem& box)
{
    const QVector<QPair<QGraphicsTextItem*, QString>> texts{
        {box.getNameLabel(), box.getDisplayName().isEmpty() ? box.getName() : box.getDisplayName()},
        {box.getInstanceNameLabel(), box.getContainingInstance() ? box.getContainingInstance()->getName() : QString()}};
    const QRectF edges = box.sceneBoundingRect();
    QStringList cut;
    for (const auto& text : texts)
    {
        QGraphicsTextItem* label = text.first;
        const QString shown = label->toPlainText();
        if (shown.isEmpty() || !label->isVisible())
        {
            continue;
        }
        // The text's own ink: a line of the font is taller than a one-address box, its glyphs are not.
        const QFontMetricsF metrics(label->font());
        const qreal baseline = label->scenePos().y() + label->document()->documentMargin() + metrics.ascent();
        const QRectF ink = metrics.tightBoundingRect(shown).translated(label->scenePos().x(), baseline);
        if (ink.top() < edges.top() || ink.bottom() > edges.bottom())
        {
            cut.append(QStringLiteral("\"%1\" of %2 reaches from %3 to %4 past the box's %5 to %6").arg(shown)
                .arg(box.getName()).arg(ink.top()).arg(ink.bottom()).arg(edges.top()).arg(edges.bottom()));
        }
        if (shown != text.second &&
            (!shown.endsWith(QChar(0x2026)) || !text.second.startsWith(shown.chopped(1)) ||
                !box.toolTip().contains(text.second)))
        {
            cut.append(QStringLiteral("\"%1\" of %2 is shortened without its ellipsis and tool tip")
                .arg(shown, text.second));
        }
    }
    return cut;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 2)
    {
        err << "usage: shot_MemoryDesignOpened <picture.png>\n";
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);

    QTemporaryDir scratch;
    QTemporaryDir plugins;
    QTemporaryDir folder;
    useOwnSettings(scratch.path());
    useWindowSettings({folder.path()}, plugins.path());
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::platform(hierarchy);
    writeShotDocuments(folder.path(), hierarchy.documents);

    MainWindow window;
    showOnTheScreen(window);
    window.openMemoryDesign(hierarchy.topVlnv(), QStringLiteral("structural"));
    auto* document = qobject_cast<MemoryDesignDocument*>(window.drawingBoard()->currentWidget());
    if (!document || document->getDiagram()->drawnItemsRect().isEmpty())
    {
        err << "The memory design of " << hierarchy.topVlnv().toString(":") << " did not open.\n";
        return 1;
    }
    settle(500);
    if (!window.grab().save(picture, "PNG"))
    {
        err << "Could not write " << picture << "\n";
        return 1;
    }

    QStringList problems = missingTopLeft(*document);
    int boxes = 0;
    for (QGraphicsItem* item : document->getDiagram()->items())
    {
        if (auto* box = dynamic_cast<MainMemoryGraphicsItem*>(item))
        {
            if (box->isVisible())
            {
                ++boxes;
                problems.append(cutNames(*box));
            }
        }
    }
    err << "Opened at " << document->getZoomLevel() << " % with " << boxes << " boxes: " << picture << "\n";
    if (!problems.isEmpty())
    {
        err << problems.join("\n") << "\n";
        return 1;
    }
    return 0;
}
