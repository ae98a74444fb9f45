/*
 * Turns routes into readable text and compares them, so that a failed test shows both point lists
 * in full.
 */
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

using Route = QList<QPointF>;

// A route as "(x, y) (x, y) ...", for the messages of failed comparisons.
inline QString routeText(const Route& route)
{
    QStringList points;
    for (const QPointF& point : route)
    {
        points.append(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()));
    }
    return points.join(QLatin1Char(' '));
}

// A macro, so that a failure returns from the calling test and reports its line. Both arguments
// are expanded twice: pass none with side effects.
#define COMPARE_ROUTE(actual, expected)                                                                        \
    QVERIFY2((actual) == (expected),                                                                           \
        qPrintable(QStringLiteral("got %1, expected %2").arg(routeText(actual), routeText(expected))))
