#pragma once

// The routes a diagram draws as text, so that two builds' pictures can be compared line by line.

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QStringList>

// Each line's name and drawn route, one line of text each, sorted.
inline QStringList drawnRoutes(const DesignDiagram& diagram)
{
    QStringList routes;
    for (QGraphicsItem* item : diagram.items())
    {
        if (auto* line = dynamic_cast<GraphicsConnection*>(item))
        {
            QStringList points;
            for (const QPointF& point : line->route())
            {
                points.append(QStringLiteral("%1,%2").arg(point.x()).arg(point.y()));
            }
            routes.append(line->name() + ": " + points.join(' '));
        }
    }
    routes.sort();
    return routes;
}
