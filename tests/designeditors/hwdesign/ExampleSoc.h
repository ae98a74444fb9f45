#pragma once

#include "designeditors/diagramkit/SceneMouse.h"
#include "support/FolderCopy.h"
#include "support/TestLibrary.h"

#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/hwdesign/RecordedConnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <library/LibraryHandler.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QSet>
#include <QMimeData>
#include <QtTest>

#include <memory>

// The example library's soc, as a new user meets it: its design opened from a copy of the
// example library in a HW design tab at the size of a laptop screen, and the user's gestures on
// the tab's view.
namespace ExampleSoc
{
inline const VLNV SOC(VLNV::COMPONENT, "corvena.org", "ip", "soc", "1.0");
inline const VLNV TIMER(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0");

inline const VLNV MEMSYS(VLNV::COMPONENT, "corvena.org", "memsys", "memsys", "1.0");
inline const VLNV MEMSYS_DESIGN(VLNV::DESIGN, "corvena.org", "memsys", "memsys.design", "1.0");

// Copies the example library's hardware, or the given folders of it, into the library and scans it.
inline bool addExamples(TestLibrary& library, const QStringList& folders = {"ip", "interface"})
{
    const QString examples = QFINDTESTDATA("../../../examples/corvena.org");
    for (const QString& folder : folders)
    {
        if (examples.isEmpty() || !copyFolder(examples + "/" + folder, library.path() + "/examples/" + folder))
        {
            return false;
        }
    }
    library.handler()->rescanLibrary();
    return true;
}

// The structural design of the component in a new tab, shown at 1280x800 and unlocked; null
// when it does not open.
inline std::unique_ptr<HWDesignWidget> open(TestLibrary& library, const VLNV& component = SOC)
{
    std::unique_ptr<HWDesignWidget> tab(new HWDesignWidget(library.handler(), nullptr));
    if (!tab->setDesign(component, QStringLiteral("structural")))
    {
        return nullptr;
    }
    tab->resize(1280, 800);
    tab->show();
    if (!QTest::qWaitForWindowExposed(tab.get()))
    {
        return nullptr;
    }
    tab->setProtection(false);
    return tab;
}

inline HWDesignDiagram* diagram(const HWDesignWidget& tab)
{
    return static_cast<HWDesignDiagram*>(tab.getDiagram());
}

inline HWComponentItem* instance(const HWDesignWidget& tab, const QString& name)
{
    for (ComponentItem* item : tab.getInstances())
    {
        if (item->name() == name)
        {
            return static_cast<HWComponentItem*>(item);
        }
    }
    return nullptr;
}

inline QStringList instanceNames(const HWDesignWidget& tab)
{
    QStringList names;
    for (ComponentItem* item : tab.getInstances())
    {
        names.append(item->name());
    }
    return names;
}

// The line of that name, or, for a name with a dot, the line ending at that instance's port.
inline GraphicsConnection* line(const HWDesignWidget& tab, const QString& name)
{
    const QStringList port = name.split('.');
    for (QGraphicsItem* item : diagram(tab)->items())
    {
        auto* connection = dynamic_cast<GraphicsConnection*>(item);
        if (!connection)
        {
            continue;
        }
        if (port.size() == 1 && connection->name() == name)
        {
            return connection;
        }
        for (const ConnectionEndpoint* end : {connection->endpoint1(), connection->endpoint2()})
        {
            if (port.size() == 2 && end->getOwnerItem() && end->getOwnerItem()->name() == port.first() &&
                end->name() == port.last())
            {
                return connection;
            }
        }
    }
    return nullptr;
}

// A component dragged from the library and dropped on the view at the scene point.
inline void drop(HWDesignWidget& tab, const VLNV& component, const QPointF& scenePoint)
{
    QMimeData data;
    data.setImageData(QVariant::fromValue(component));
    QWidget* viewport = tab.getView()->viewport();
    const QPoint point = tab.getView()->mapFromScene(scenePoint);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dropped);
}

// A line drawn with the interconnection tool from one end to the other: dragged, or clicked at
// each end.
inline void drawConnection(HWDesignWidget& tab, const QPointF& from, const QPointF& to, bool clicks = false)
{
    tab.setMode(MODE_CONNECT);
    SceneMouse mouse(*tab.getView());
    mouse.hover(from);
    mouse.press(from);
    if (clicks)
    {
        mouse.release(from);
        mouse.hover((from + to) / 2);
        mouse.hover(to);
        mouse.press(to);
    }
    else
    {
        mouse.move((from + to) / 2);
        mouse.move(to);
    }
    mouse.release(to);
    tab.setMode(MODE_SELECT);
}

// A click on the line where nothing lies over it, along its first or last segment, which a press
// never drags while their ends are attached. Lines of one connection share the segments at their
// shared ends, where the last drawn lies on top. False when no such point selects it.
inline bool selectLine(HWDesignWidget& tab, GraphicsConnection* line)
{
    const QList<QPointF> route = line->route();
    for (int segment : {0, int(route.size()) - 2})
    {
        const QLineF along(route.at(segment), route.at(segment + 1));
        for (qreal distance = 8; distance <= along.length() - 8; distance += 2)
        {
            const QPointF point = along.pointAt(distance / along.length());
            const QList<QGraphicsItem*> under = tab.getDiagram()->items(point);
            if (!under.isEmpty() && under.first() == line)
            {
                SceneMouse(*tab.getView()).drag(point, point);
                return line->isSelected();
            }
        }
    }
    return false;
}

// The end of the line dragged onto the endpoint as the user does it on the view: the line
// selected by a click, its end pressed, moved half way and to the endpoint, and released there.
// False when no click selects the line.
inline bool dragLineEnd(HWDesignWidget& tab, GraphicsConnection* line, bool startEnd, ConnectionEndpoint* endpoint)
{
    if (!selectLine(tab, line))
    {
        return false;
    }
    const QPointF from = startEnd ? line->route().first() : line->route().last();
    const QPointF to = endpoint->scenePos();
    SceneMouse mouse(*tab.getView());
    mouse.press(from);
    mouse.move((from + to) / 2);
    mouse.move(to);
    mouse.release(to);
    return true;
}

// Every line whose route record holds another route than the line draws, none among them, or
// that shares its record with another line.
inline QStringList unrecordedRoutes(const HWDesignWidget& tab)
{
    QStringList unrecorded;
    QSet<const ConnectionRoute*> records;
    for (QGraphicsItem* item : diagram(tab)->items())
    {
        auto* line = dynamic_cast<RecordedConnection*>(item);
        if (!line)
        {
            continue;
        }
        const QSharedPointer<ConnectionRoute> record = line->getConnectionRoute();
        const bool shared = records.contains(record.data());
        records.insert(record.data());
        if (shared || record->getRoute() != line->route())
        {
            unrecorded.append(line->name());
        }
    }
    return unrecorded;
}
}
