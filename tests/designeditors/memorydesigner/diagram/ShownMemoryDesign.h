#pragma once

// The memory design tab shown on screen over one master that reaches one memory of 16 addresses,
// drawn with condensing off.

#include "MemoryDesignFixtures.h"

#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>

#include <QtTest>

struct ShownUncondensedMaster
{
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignDocument document{&hierarchy.library, nullptr};

    // The master at the base; the tab at the size.
    ShownUncondensedMaster(const QString& base, const QSize& size)
    {
        MemoryDesignFixtures::singleMaster(hierarchy, base);
        document.resize(size);
        document.show();
    }

    // False when the tab is not shown or the design does not load.
    bool load()
    {
        if (!QTest::qWaitForWindowExposed(&document) ||
            !document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")))
        {
            return false;
        }
        document.condenseMemoryItems(false);
        return true;
    }
};
