// Shows the ad hoc port dock and the ad hoc visibility dock beside a small HW diagram for CI's
// screenshot step: the tie-off field of an instance port with its completion list open, and the
// instance's ports with one row greyed out because the component itself shows that port.
#include "ShotSettle.h"

#include "designeditors/diagramkit/TestDiagram.h"
#include "designeditors/docks/AdHocScene.h"

#include <designeditors/docks/AdHocEditor.h>
#include <designeditors/docks/AdHocVisibilityEditor.h>
#include <docmodel/common/Parameter.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDockWidget>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTableView>
#include <QTextStream>

namespace
{
// The block's ports: only in_p is shown by the component itself.
QSharedPointer<Component> blockComponent()
{
    QSharedPointer<Component> component = AdHocScene::ports("block");
    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        // Sets the flag on every port, to false as well as to true, so in_p ends up as the one
        // visible port whatever the fixture had set before. The single grey row expected in main
        // depends on this.
        port->setAdHocVisible(port->name() == "in_p");
    }
    auto width = QSharedPointer<Parameter>::create();
    // The name starts with the letter that main types into the tie-off field, which gives the
    // completion list something to offer.
    width->setName("WIDTH");
    width->setValueId("uuid-width");
    width->setValue("8");
    component->getParameters()->append(width);
    return component;
}

// Goes by the text colour of the first column. A cell without a colour yields an invalid QColor,
// which differs from light grey and adds 0.
int greyRows(QTableView* view)
{
    int rows = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row)
    {
        rows += view->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::lightGray);
    }
    return rows;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    if (argc < 2)
    {
        out << "usage: " << argv[0] << " docks.png\n";
        // Code 2 marks a wrong call, apart from the 1 for a picture that was not saved or lacks
        // its grey row.
        return 2;
    }

    AdHocScene scene(blockComponent());
    // Both ports are put on the instance before the editors are filled; io_p is the one whose
    // details the port dock shows.
    scene.u1->showAdHocPort("io_p");
    scene.u1->showAdHocPort("out_p");
    scene.diagram->setSceneRect(0, 0, 800, 400);

    QMainWindow window;
    // The view does not take ownership of the diagram. The scene is declared before the window and
    // so is destroyed after it, which keeps the diagram alive as long as the view.
    auto* view = new QGraphicsView(scene.diagram.data());
    window.setCentralWidget(view);
    auto* portDock = new QDockWidget(QStringLiteral("Ad hoc Port Details"), &window);
    auto* portEditor = new AdHocEditor(portDock);
    portDock->setWidget(portEditor);
    auto* visibilityDock = new QDockWidget(QStringLiteral("Ad hoc Visibility"), &window);
    auto* visibilityEditor = new AdHocVisibilityEditor(visibilityDock);
    visibilityDock->setWidget(visibilityEditor);
    window.addDockWidget(Qt::RightDockWidgetArea, portDock);
    window.addDockWidget(Qt::RightDockWidgetArea, visibilityDock);
    window.resize(1200, 700);
    window.show();

    portEditor->setAdHocPort(scene.port(scene.u1, "io_p"), scene.diagram.data(), scene.provider);
    visibilityEditor->setDataSource(scene.u1, scene.design, scene.provider, false);
    settle(300);

    auto* tieOff = portEditor->findChild<ExpressionEditor*>();
    tieOff->setFocus();
    settle(100);
    // The event goes straight to the field and is handled before sendEvent() returns, so it does
    // not hinge on the window system giving the window the keyboard. The caller keeps ownership,
    // which is why it can live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, QStringLiteral("W"));
    QApplication::sendEvent(tieOff, &press);
    tieOff->updateCompletions();
    settle(500);

    // The completer may hang below the field itself or elsewhere in the port editor, so the second
    // search covers the whole editor if the first finds no list. With neither, popup stays null
    // and the list counts as missing.
    QWidget* popup = tieOff->findChild<QCompleter*>() ? tieOff->findChild<QCompleter*>()->popup() : nullptr;
    const QList<QCompleter*> completers = portEditor->findChildren<QCompleter*>();
    if (!popup && !completers.isEmpty())
    {
        popup = completers.first()->popup();
    }
    const bool popupShown = popup && popup->isVisible();
    // The list is a window of its own and may reach past the main window's frame. If the frame
    // ends at y = 700 and the list at 760, the united area reaches down to 760.
    QRect area = window.frameGeometry();
    if (popupShown)
    {
        area = area.united(popup->frameGeometry());
    }
    // Takes the pixels from the screen, since grabbing the main window's widget would leave out
    // the separate window of the list.
    const QImage picture = QGuiApplication::primaryScreen()
                               ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                               .toImage();
    const int grey = greyRows(visibilityEditor->findChild<QTableView*>());
    const bool saved = picture.save(QString::fromLocal8Bit(argv[1]), "PNG");
    out << "Ad hoc docks " << picture.width() << " x " << picture.height() << ": " << argv[1] << ", completion "
        << (popupShown ? "shown" : "missing") << ", " << grey << " grey row(s)\n";
    // The exit code rests on the saved file and the one grey row; whether the list was open is
    // only told in the printed line.
    return saved && grey == 1 ? 0 : 1;
}
