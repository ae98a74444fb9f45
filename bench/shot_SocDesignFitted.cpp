// The example soc design in the main window, as a user meets it at 1600 x 1000: its HW design tab,
// scrolled away and then fitted with the ribbon's "Fit Document to View", for CI's screenshot step. Ends with 1 when the
// design does not open, when an item lies outside the view after fitting, when a zoom ten percent
// larger would still hold them all (below the limit), or when "Original 1:1 Zoom" and "Zoom In"
// move the view's centre.
//   shot_SocDesignFitted <picture.png> <examples folder> [<component vendor:library:name:version> <view>]

#include "ShotSettle.h"

#include <common/TabDocument.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGraphicsItem>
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

// The scene area that the view shows.
QRectF shownArea(const QGraphicsView& view)
{
    return view.mapToScene(view.viewport()->rect()).boundingRect();
}

// The shown items that the view does not show whole.
QStringList itemsOutside(const QGraphicsView& view)
{
    // The half pixel of a pen on the scene's edge does not count.
    const QRectF shown = shownArea(view).adjusted(-1, -1, 1, 1);
    QStringList outside;
    for (QGraphicsItem* item : view.scene()->items())
    {
        // What lies outside the scene no view can show.
        const QRectF rect = item->sceneBoundingRect() & view.sceneRect();
        if (item->isVisible() && !shown.contains(rect))
        {
            outside.append(QStringLiteral("item of type %1 at %2, %3, %4 x %5")
                               .arg(item->type()).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
        }
    }
    return outside;
}

// The middle of the shown items.
QPointF shownItemsCentre(const QGraphicsView& view)
{
    QRectF bounds;
    for (QGraphicsItem* item : view.scene()->items())
    {
        if (item->isVisible())
        {
            bounds |= item->sceneBoundingRect();
        }
    }
    return bounds.center();
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_SocDesignFitted <picture.png> <examples folder> [<component> <view>]\n";
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);

    QTemporaryDir scratch;
    QTemporaryDir plugins;
    useOwnSettings(scratch.path());
    useWindowSettings(examples, plugins.path());

    MainWindow window;
    window.onLibrarySearch();
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(0, 0, 1600, 1000);
    window.show();
    settle(500);
    const QString component = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("corvena.org:ip:soc:1.0");
    const QString viewName = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("structural");
    window.openDesign(VLNV(VLNV::COMPONENT, component, QStringLiteral(":")), viewName);
    auto* tab = qobject_cast<HWDesignWidget*>(window.drawingBoard()->currentWidget());
    if (!tab || tab->getDiagram()->getInstances().isEmpty())
    {
        err << "The design of " << component << " (" << viewName << ") did not open from " << examples << ".\n";
        return 1;
    }
    settle(500);

    // As a user does before reaching for the ribbon: look around the diagram, the pointer then on
    // the ribbon.
    QGraphicsView* view = tab->getView();
    view->verticalScrollBar()->setValue(2000);
    view->horizontalScrollBar()->setValue(500);
    QCursor::setPos(window.mapToGlobal(QPoint(10, 10)));
    settle(200);
    actionNamed(window, QStringLiteral("Fit Document to View"))->trigger();
    settle(500);
    const QImage image = window.grab().toImage();
    if (!image.save(picture, "PNG"))
    {
        err << "Could not write " << picture << "\n";
        return 1;
    }

    int failures = 0;
    const QStringList outside = itemsOutside(*view);
    if (!outside.isEmpty())
    {
        err << "Fitted at " << tab->getZoomLevel() << " %, the view does not show:\n  " << outside.join("\n  ")
            << "\n";
        ++failures;
    }
    const int fitted = tab->getZoomLevel();
    if (fitted < tab->getMaxZoomLevel())
    {
        tab->setZoomLevel(fitted + 10);
        settle(100);
        view->centerOn(shownItemsCentre(*view));
        settle(100);
        if (itemsOutside(*view).isEmpty())
        {
            err << "Fitted at " << fitted << " %, yet " << fitted + 10 << " % holds every item too.\n";
            ++failures;
        }
        actionNamed(window, QStringLiteral("Fit Document to View"))->trigger();
        settle(100);
    }

    for (const QString& step : {QStringLiteral("Original 1:1 Zoom"), QStringLiteral("Zoom In")})
    {
        const QPointF before = shownArea(*view).center();
        actionNamed(window, step)->trigger();
        settle(100);
        const QPointF after = shownArea(*view).center();
        if ((after - before).manhattanLength() > 20)
        {
            err << "\"" << step << "\" moved the view's centre from " << before.x() << ", " << before.y() << " to "
                << after.x() << ", " << after.y() << ".\n";
            ++failures;
        }
    }
    err << "Fitted at " << fitted << " %: " << picture << "\n";
    return failures == 0 ? 0 : 1;
}
