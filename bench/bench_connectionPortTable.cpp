// Filling the connection dock's port table for two interfaces of 2,000 port maps each, against
// the same walk over the port maps with the bounds read as plain numbers instead of evaluated.
#include "BenchTiming.h"

#include "designeditors/docks/DockScene.h"

#include <designeditors/diagramkit/TestDiagram.h>

#include <designeditors/docks/ConnectionEditor.h>

#include <QApplication>
#include <QTableWidget>
#include <QTextStream>

namespace
{
const int PORT_MAPS = 2000;

// Both sides use the same logical names, L0, L1 and so on, while the prefix keeps the physical
// ones apart. Ports a5 and b5 thus meet through L5. Each physical port is added to the component
// as well, because plainWalk() looks it up there by name.
void addPorts(const QSharedPointer<Component>& component, const QSharedPointer<BusInterface>& busInterface,
    const QString& prefix)
{
    for (int i = 0; i < PORT_MAPS; ++i)
    {
        const QString physical = prefix + QString::number(i);
        component->getPorts()->append(DockFixtures::wire(physical, "7", "0"));
        busInterface->getPortMaps()->append(DockFixtures::portMap("L" + QString::number(i), physical, "7", "0"));
    }
}

// Text that is not a plain decimal number counts as 0, so an expression is not evaluated here.
int plainNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// The table's walk with the bounds taken as they stand: the share the expressions add.
int plainWalk(const BusInterface& first, const BusInterface& second, const Component& component1,
    const Component& component2)
{
    // Gathers each logical name once, in the order of first sight. Here the second side adds none,
    // as its names repeat the first side's, so 2,000 remain.
    QStringList names;
    for (const auto* maps : {first.getPortMaps().data(), second.getPortMaps().data()})
    {
        for (const auto& map : *maps)
        {
            if (!names.contains(map->getLogicalPort()->name))
            {
                names.append(map->getLogicalPort()->name);
            }
        }
    }
    int rows = 0;
    // For each name the first side is gone through, and the second side too for each map that
    // fits. With 2,000 unique names a side this is 4 million comparisons on each, so the time
    // grows with the square of the port maps.
    for (const QString& name : names)
    {
        for (const auto& map1 : *first.getPortMaps())
        {
            if (map1->getLogicalPort()->name != name)
            {
                continue;
            }
            for (const auto& map2 : *second.getPortMaps())
            {
                if (map2->getLogicalPort()->name == name)
                {
                    // Both lookups are used without a test, so each physical name in the port maps
                    // must exist in its component.
                    const auto port1 = component1.getPort(map1->getPhysicalPort()->name);
                    const auto port2 = component2.getPort(map2->getPhysicalPort()->name);
                    // With the bounds 7 and 0 the difference is 7, so each matched pair counts as
                    // one row and the walk returns 2,000.
                    rows += plainNumber(port1->getLeftBound()) - plainNumber(port2->getRightBound()) >= 0 ? 1 : 0;
                }
            }
        }
    }
    return rows;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    HWDesignScene scene;
    FakeLibrary library;
    QStringList names;
    for (int i = 0; i < PORT_MAPS; ++i)
    {
        // These names must equal the logical ones made in addPorts(), so that the port maps refer
        // to ports of this definition.
        names << "L" + QString::number(i);
    }
    library.add(DockFixtures::definition(names));
    auto component1 = scene.u1->getComponentModel();
    auto component2 = scene.u2->getComponentModel();
    addPorts(component1, component1->getBusInterface("a"), "a");
    addPorts(component2, component2->getBusInterface("b"), "b");
    HWConnection* connection = scene.busConnection(scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), "a_b");

    // The frame owns the editor and deletes it. Being declared after the scene and the library, it
    // is destroyed before them, while the things the editor was given still exist.
    QWidget frame;
    auto editor = new ConnectionEditor(&library, &frame);
    QList<double> filled;
    QList<double> walked;
    int rows = 0;
    for (int run = 0; run < 5; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        editor->setConnection(connection, &scene.diagram);
        filled << timer.nsecsElapsed() / 1e6;
        // The clock is started anew after the fill is stored, so each run gives one time for the
        // table and one for the walk over the same port maps.
        timer.restart();
        rows = plainWalk(*component1->getBusInterface("a"), *component2->getBusInterface("b"), *component1,
            *component2);
        walked << timer.nsecsElapsed() / 1e6;
    }

    // The first row count is read from the table after the last fill and the second comes from the
    // walk, so a mismatch between the two shows in the output.
    QTextStream(stdout) << "port table, " << PORT_MAPS << " port maps a side, "
                        << editor->findChild<QTableWidget*>()->rowCount() << " rows: " << medianMs(filled)
                        << " ms; the walk without evaluation (" << rows << " rows): " << medianMs(walked) << " ms\n";
    return 0;
}
