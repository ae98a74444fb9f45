#pragma once

#include "ExampleSoc.h"
#include "SocFixture.h"
#include "ValidatedSave.h"
#include "designeditors/diagramkit/SharedTracks.h"

#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <library/LibraryHandler.h>

#include <QtTest>

#include <algorithm>
#include <memory>

// The routes a HW design tab draws and those its design's file stores, as text to compare, and the
// save and reopening that must keep them.
namespace SavedRoutes
{
// A route reads the same from either end: it is written from its leftmost, then upmost end.
inline QString routeText(const QString& name, QList<QPointF> route)
{
    if (!route.isEmpty() && (route.last().x() < route.first().x() ||
                                (route.last().x() == route.first().x() && route.last().y() < route.first().y())))
    {
        std::reverse(route.begin(), route.end());
    }
    QStringList points;
    for (const QPointF& point : route)
    {
        points.append(QStringLiteral("%1,%2").arg(point.x()).arg(point.y()));
    }
    return name + ": " + points.join(' ');
}

// Each line's name and route, sorted.
inline QStringList drawnRoutes(const HWDesignWidget& tab)
{
    QStringList routes;
    for (const GraphicsConnection* drawn : SharedTracks::linesOf(*ExampleSoc::diagram(tab)))
    {
        routes.append(routeText(drawn->name(), drawn->route()));
    }
    routes.sort();
    return routes;
}

// Each route record of the design, by default the soc's, as the library reads it from its file,
// sorted.
inline QStringList storedRoutes(TestLibrary& library, const VLNV& designVlnv = SocFixture::SOC_DESIGN)
{
    QStringList routes;
    const auto design = library.handler()->getModelReadOnly(designVlnv).dynamicCast<const Design>();
    if (!design)
    {
        return routes;
    }
    for (const QSharedPointer<ConnectionRoute>& record : design->getRoutes())
    {
        routes.append(routeText(record->name(), record->getRoute()));
    }
    routes.sort();
    return routes;
}

// Saves the tab, whose file must then hold each line with its drawn route and no other route and
// validate where the opened one did, closes it and opens the design in a new tab, which must draw
// the same routes.
inline void saveAndReopen(std::unique_ptr<HWDesignWidget>& tab, TestLibrary& library,
    const VLNV& component = ExampleSoc::SOC, const VLNV& design = SocFixture::SOC_DESIGN)
{
    const QStringList drawn = drawnRoutes(*tab);
    ValidatedSave::save(*tab, *library.handler());
    if (QTest::currentTestFailed())
    {
        return;
    }
    QCOMPARE(storedRoutes(library, design), drawn);
    tab.reset();
    tab = ExampleSoc::open(library, component);
    QVERIFY(tab);
    QCOMPARE(drawnRoutes(*tab), drawn);
}
}
