// Shows the connection dock beside the interface dock for CI's screenshot step: a bus connection
// whose paired ports give one black and one red row, and the port maps of its first interface
// with their exclusion boxes, one of them ticked. The program checks the rows' colours and the
// boxes.
#include "ShotFiles.h"
#include "ShotSettle.h"

#include "designeditors/docks/DockScene.h"

#include <designeditors/docks/ConnectionEditor.h>
#include <designeditors/docks/InterfaceEditor.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTableView>
#include <QTableWidget>

#include <cstdio>

using namespace DockFixtures;

// Builds a scene with two connected components, fills both docks from it and saves the picture
// before checking anything, so a failed check still leaves a picture to look at. The connection
// dock reads the connection between the interfaces a and b, the interface dock reads a alone. The
// checks then go through the docks' own tables, and the first mismatch ends the run.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s docks.png\n", argv[0]);
        return 2;
    }

    HWDesignScene scene;
    FakeLibrary library;
    library.add(definition({"DATA", "ADDR"}));

    auto master = scene.u1->getComponentModel();
    // DATA pairs 8 bits with 8, while ADDR pairs addr_o of 4 bits (3 to 0) with addr_i of 8 bits
    // (7 to 0); this uneven pair is there for the red row.
    master->getPorts()->append({wire("data_o", "7", "0"), wire("addr_o", "3", "0")});
    master->getBusInterface("a")->getPortMaps()->append(
        {portMap("DATA", "data_o", "7", "0"), portMap("ADDR", "addr_o")});
    auto slave = scene.u2->getComponentModel();
    slave->getPorts()->append({wire("data_i", "7", "0"), wire("addr_i", "7", "0")});
    slave->getBusInterface("b")->getPortMaps()->append(
        {portMap("DATA", "data_i", "7", "0"), portMap("ADDR", "addr_i")});
    HWConnection* connection = scene.busConnection(scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), "u1_a_u2_b");
    // Needs the connection made just above, as first() must find an interconnection. The single
    // excluded port accounts for the one ticked box expected below.
    scene.design->getInterconnections()->first()->getStartInterface()->getExcludePorts()->append("addr_o");

    // Declared after the scene and the library, so the window and the editors it owns are
    // destroyed before the objects they point to.
    QWidget window;
    window.resize(900, 560);
    auto layout = new QHBoxLayout(&window);
    auto connectionFrame = new QWidget(&window);
    auto interfaceFrame = new QWidget(&window);
    for (QWidget* frame : {connectionFrame, interfaceFrame})
    {
        // The layout installs itself on its frame, which is what makes frame->layout() usable for
        // the editors below.
        new QHBoxLayout(frame);
        layout->addWidget(frame);
    }
    auto connectionEditor = new ConnectionEditor(&library, connectionFrame);
    connectionFrame->layout()->addWidget(connectionEditor);
    auto interfaceEditor = new InterfaceEditor(interfaceFrame, &library);
    interfaceFrame->layout()->addWidget(interfaceEditor);

    connectionEditor->setConnection(connection, &scene.diagram);
    interfaceEditor->setInterface(scene.u1->getBusPort("a"), scene.design,
        QSharedPointer<RecordingProvider>::create(), false);

    window.show();
    settle(500);
    if (!window.grab().save(argv[1]))
    {
        return shotFailed(QString("Cannot write %1").arg(argv[1]));
    }

    auto ports = connectionEditor->findChild<QTableWidget*>();
    // Also protects the loop below, which reads the items of rows 0 and 1 without testing them.
    if (ports->rowCount() != 2)
    {
        return shotFailed(QString("The connection dock shows %1 port rows, not 2").arg(ports->rowCount()));
    }
    int redRows = 0;
    for (int row = 0; row < 2; ++row)
    {
        redRows += ports->item(row, 0)->foreground().color() == QColor(Qt::red) ? 1 : 0;
    }
    if (redRows != 1)
    {
        return shotFailed(QString("%1 red port rows, not 1").arg(redRows));
    }
    QTableView* maps = interfaceEditor->currentWidget()->findChild<QTableView*>();
    QAbstractItemModel* model = maps->model();
    int ticked = 0;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex box = model->index(row, 2);
        if (!model->flags(box).testFlag(Qt::ItemIsEnabled))
        {
            return shotFailed("An exclusion box is disabled");
        }
        // A cell without a check state yields 0, which equals Qt::Unchecked, so it is not counted
        // as ticked.
        ticked += box.data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    }
    // An empty table passes the loop untouched and is caught here by its row count.
    if (model->rowCount() != 2 || ticked != 1)
    {
        return shotFailed(QString("%1 port map rows with %2 ticked, not 2 with 1").arg(model->rowCount()).arg(ticked));
    }
    return 0;
}
