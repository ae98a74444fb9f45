// A system design tab for CI's screenshot step: two CPUs as mapping boxes, three SW instances
// mapped onto them and one beside them, an API connection inside a box and a COM connection
// between the boxes. The program checks what the tab drew before it takes the picture.
#include "ShotSettle.h"

#include "designeditors/systemdesign/SystemDesignFixtures.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/HWMappingItem.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

using namespace SystemDesignFixtures;

namespace
{
// The program opens a design from a library it fills itself and counts the items in the resulting
// scene. addBoard() relies on the parts "core" and "driver", which it does not make, so main()
// calls addComponents() first and rescans once everything is added. Loading starts at the
// component "board", whose system view "system" refers to the design. The counts come before the
// grab, so a wrong drawing ends the run with 1 and writes no picture.
void addBoard(TestLibrary& library)
{
    using namespace SystemFixtures;
    auto app = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "app"));
    app->setImplementation(CorvenaAttribute::SW);
    // The interface names "uart" and "rx" come back as the port part of the connection ends below,
    // such as "app0.uart".
    app->setApiInterfaces({api("uart", DEPENDENCY_REQUESTER)});
    app->setComInterfaces({com("rx", DirectionTypes::IN)});
    library.add(app, "app");

    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "board.sysdesign"));
    addColumn(*design, "Processors", ColumnTypes::COMPONENTS, 0, 379);
    addColumn(*design, "Software", ColumnTypes::COMPONENTS, 1, 379);
    // A column 379 wide has its middle near 190, and the one beside it near 379 + 190 = 569, which
    // is where the x values 190 and 570 come from.
    addHW(*design, "cpu0", "core", QPointF(190, 100));
    addHW(*design, "cpu1", "core", QPointF(190, 420));
    // The identifier in braces names the CPU instance that the software is mapped onto. The three
    // mapped instances get no position, while "logger" has an empty mapping and a position of its
    // own.
    addSW(*design, "app0", "app", "{uuid-cpu0}");
    addSW(*design, "drv0", "driver", "{uuid-cpu0}");
    addSW(*design, "app1", "app", "{uuid-cpu1}");
    addSW(*design, "logger", "driver", QString(), QPointF(570, 100));
    // Both ends are mapped onto cpu0, so this connection stays inside one box; the next one runs
    // from drv0 on cpu0 to app1 on cpu1 and has to cross.
    addApi(*design, "calls", "app0.uart", "drv0.uart");
    addCom(*design, "stream", "drv0.tx", "app1.rx");
    library.add(design, "board");

    auto top = topComponent("board");
    auto systemView = QSharedPointer<SystemView>::create(QStringLiteral("system"));
    systemView->setHierarchyRef(design->getVlnv());
    top->setSystemViews({systemView});
    library.add(top, "board");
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
    QTemporaryDir settingsFolder;
    useOwnSettings(settingsFolder.path());

    TestLibrary library;
    addComponents(library);
    addBoard(library);
    library.handler()->rescanLibrary();

    SystemDesignWidget tab(false, library.handler(), nullptr);
    tab.resize(1000, 800);
    tab.show();
    if (!tab.setDesign(vlnv(VLNV::COMPONENT, "board"), QStringLiteral("system")))
    {
        std::fprintf(stderr, "the design did not load\n");
        return 1;
    }
    settle(300);
    // Brings the scene's top left corner into view, so that the picture starts there.
    tab.getView()->ensureVisible(0, 0, 10, 10);
    settle(200);

    int boxes = 0;
    int mapped = 0;
    int connections = 0;
    for (QGraphicsItem* item : tab.getDiagram()->items())
    {
        if (item->type() == HWMappingItem::TYPE)
        {
            ++boxes;
            // cpu0 holds app0 and drv0 and cpu1 holds app1, which makes 2 + 1 = 3; "logger" is in
            // no box and must not count.
            mapped += static_cast<HWMappingItem*>(item)->heldItems().size();
        }
        // The cast to the shared base class catches API and COM connections alike.
        connections += dynamic_cast<GraphicsConnection*>(item) ? 1 : 0;
    }
    if (boxes != 2 || mapped != 3 || connections != 2)
    {
        std::fprintf(stderr, "expected 2 boxes holding 3 SW instances and 2 connections, found %d, %d and %d\n", boxes,
            mapped, connections);
        return 1;
    }

    const QImage picture = tab.grab().toImage();
    if (!picture.save(QString::fromLocal8Bit(argv[1])))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
