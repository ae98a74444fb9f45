// Two HW designs in the main window on a laptop's screen, as a user meets them: the example soc
// design, which fits the view whole, and a platform too tall to fit even at the smallest zoom,
// laid out by the diagram itself. Each is pictured as opened, after the ribbon's "Fit Document to
// View" (from a view scrolled away) and after "Original 1:1 Zoom", for CI's screenshot step.
// Ends with 1 when a design does not open, when a step leaves drawing out of the view that it
// could show (the drawing whole where the zoom holds it, else its top left with the column
// headers), when a fit that holds the drawing is not the largest zoom that does, when "Zoom In"
// moves the view's centre, or when a top-level interface's name reaches past the scene's left
// edge.
//   shot_DesignFit <pictures folder> <examples folder>

#include "ShotMainWindow.h"
#include "ShotSettle.h"

#include "designeditors/hwdesign/ShownDrawing.h"
#include "designeditors/hwdesign/TallPlatform.h"

#include <common/TabDocument.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>

// The icons live in the common library, linked as an archive; the macro stands outside any
// namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
QAction* actionNamed(const MainWindow& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}

// What the view fails to show of the drawing: the drawing whole when it fits the view, else its
// top left corner and the column headers above it. Empty when the view shows it.
QString missingDrawing(const HWDesignWidget& tab)
{
    const QGraphicsView& view = *tab.getView();
    // The half pixel of a pen on the scene's edge does not count.
    const QRectF shown = ShownDrawing::shownArea(view).adjusted(-1, -1, 1, 1);
    const QRectF drawing = ShownDrawing::drawing(tab);
    QString missing;
    if (drawing.width() <= shown.width() && drawing.height() <= shown.height())
    {
        if (!shown.contains(drawing))
        {
            missing = QStringLiteral("the drawing fits the view, yet the view shows %1, %2 to %3, %4 of %5, %6 to %7, %8")
                .arg(shown.left()).arg(shown.top()).arg(shown.right()).arg(shown.bottom())
                .arg(drawing.left()).arg(drawing.top()).arg(drawing.right()).arg(drawing.bottom());
        }
        return missing;
    }
    if (!shown.contains(drawing.topLeft()))
    {
        missing = QStringLiteral("the view shows %1, %2 to %3, %4 but not the drawing's top left %5, %6")
            .arg(shown.left()).arg(shown.top()).arg(shown.right()).arg(shown.bottom())
            .arg(drawing.left()).arg(drawing.top());
    }
    const QStringList headers = ShownDrawing::headersAwayFromTheTop(tab);
    if (!headers.isEmpty())
    {
        missing += QStringLiteral("; headers away from the view's top: ") + headers.join(QStringLiteral(", "));
    }
    return missing;
}

// The names of top-level interfaces that reach past the scene's left edge, where no view shows them.
QStringList cutNames(const DesignDiagram& diagram)
{
    QStringList cut;
    for (QGraphicsItem* item : diagram.items())
    {
        auto* label = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (label && item->parentItem() && item->parentItem()->type() == BusInterfaceItem::TYPE &&
            label->sceneBoundingRect().left() < diagram.sceneRect().left())
        {
            cut.append(label->toPlainText());
        }
    }
    return cut;
}

// Opens the design, pictures it as opened, fitted and at 1:1, and checks each; answers the
// number of failures.
int pictureDesign(MainWindow& window, const VLNV& component, const QString& viewName, const QDir& pictures,
    const QString& prefix, QTextStream& err)
{
    window.openDesign(component, viewName);
    auto* tab = qobject_cast<HWDesignWidget*>(window.drawingBoard()->currentWidget());
    if (!tab || tab->getDiagram()->getInstances().isEmpty())
    {
        err << "The design of " << component.toString(":") << " (" << viewName << ") did not open.\n";
        return 1;
    }
    settle(500);
    QGraphicsView* view = tab->getView();
    int failures = 0;
    const auto check = [&](const QString& step) {
        const QString picture = pictures.filePath(prefix + "-" + step + ".png");
        if (!window.grab().save(picture, "PNG"))
        {
            err << "Could not write " << picture << "\n";
            ++failures;
        }
        const QString missing = missingDrawing(*tab);
        if (!missing.isEmpty())
        {
            err << prefix << ", " << step << " at " << tab->getZoomLevel() << " %: " << missing << "\n";
            ++failures;
        }
        err << prefix << ", " << step << " at " << tab->getZoomLevel() << " %: " << picture << "\n";
    };
    check(QStringLiteral("opened"));
    const QStringList cut = cutNames(*tab->getDiagram());
    if (!cut.isEmpty())
    {
        err << prefix << ": names cut at the scene's left edge: " << cut.join(", ") << "\n";
        ++failures;
    }

    // As a user does before reaching for the ribbon: look around the diagram, the pointer then on
    // the ribbon.
    view->verticalScrollBar()->setValue(2000);
    view->horizontalScrollBar()->setValue(500);
    QCursor::setPos(window.mapToGlobal(QPoint(10, 10)));
    settle(200);
    actionNamed(window, QStringLiteral("Fit Document to View"))->trigger();
    settle(300);
    check(QStringLiteral("fitted"));

    const int fitted = tab->getZoomLevel();
    const QRectF drawing = ShownDrawing::drawing(*tab);
    const bool holdsDrawing = ShownDrawing::shownArea(*view).adjusted(-1, -1, 1, 1).contains(drawing);
    if (holdsDrawing && fitted < tab->getMaxZoomLevel())
    {
        tab->setZoomLevel(fitted + 10);
        view->centerOn(drawing.center());
        settle(100);
        if (ShownDrawing::shownArea(*view).adjusted(-1, -1, 1, 1).contains(drawing))
        {
            err << prefix << ": fitted at " << fitted << " %, yet " << fitted + 10 << " % holds the drawing too.\n";
            ++failures;
        }
        actionNamed(window, QStringLiteral("Fit Document to View"))->trigger();
        settle(100);
    }
    else if (!holdsDrawing && fitted != tab->getMinZoomLevel())
    {
        err << prefix << ": fitted at " << fitted << " %, which does not hold the drawing.\n";
        ++failures;
    }

    actionNamed(window, QStringLiteral("Original 1:1 Zoom"))->trigger();
    settle(300);
    check(QStringLiteral("original"));

    const QPointF before = ShownDrawing::shownArea(*view).center();
    actionNamed(window, QStringLiteral("Zoom In"))->trigger();
    settle(100);
    const QPointF after = ShownDrawing::shownArea(*view).center();
    if ((after - before).manhattanLength() > 20)
    {
        err << prefix << ": \"Zoom In\" moved the view's centre from " << before.x() << ", " << before.y() << " to "
            << after.x() << ", " << after.y() << ".\n";
        ++failures;
    }
    return failures;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_DesignFit <pictures folder> <examples folder>\n";
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const QString examples = QString::fromLocal8Bit(argv[2]);

    QTemporaryDir scratch;
    QTemporaryDir plugins;
    QTemporaryDir platform;
    useOwnSettings(scratch.path());
    useWindowSettings({examples, platform.path()}, plugins.path());
    writeShotDocuments(platform.path(), TallPlatform::documents());

    MainWindow window;
    showOnTheScreen(window);

    int failures = pictureDesign(window, VLNV(VLNV::COMPONENT, "corvena.org", "ip", "soc", "1.0"),
        QStringLiteral("structural"), pictures, QStringLiteral("soc-design"), err);
    failures += pictureDesign(window, TallPlatform::topVlnv(), TallPlatform::VIEW, pictures,
        QStringLiteral("tall-design"), err);
    return failures == 0 ? 0 : 1;
}
