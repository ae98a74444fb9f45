// The memory design tab on a 32-bit system for CI's screenshot step: a processor with a 4 GB
// address space, RAM at 0 and two peripherals high up behind an interconnect, with registers and
// fields shown, the columns, the labelled bands and the gaps that condensing cut.
#include "ShotSettle.h"

#include "designeditors/memorydesigner/diagram/MemoryDesignFixtures.h"

#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerDiagram.h>
#include <designeditors/memorydesigner/diagram/MemoryLinkBuilder.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignConstructor.h>

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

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

    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::system32(hierarchy);

    MemoryDesignDocument document(&hierarchy.library, nullptr);
    document.resize(1500, 950);
    document.show();
    if (!document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")))
    {
        std::fprintf(stderr, "the design did not load\n");
        return 1;
    }
    document.filterAddressBlocks(false);
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);
    settle(300);
    document.setZoomLevel(100);
    document.getView()->ensureVisible(0, 0, 10, 10);
    settle(300);

    const int bands = document.getDiagram()->getConstructor()->getLinkBuilder()->getConnections().size();
    if (bands != 3)
    {
        std::fprintf(stderr, "expected 3 bands, found %d\n", bands);
        return 1;
    }

    const QImage picture = document.grab().toImage();
    if (!picture.save(QString::fromLocal8Bit(argv[1])))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
