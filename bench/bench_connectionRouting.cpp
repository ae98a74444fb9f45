// Measures the connection router. First the route builder over 10,000 random pairs of grid
// points and facings: microseconds per route. Then a scene of 500 connections whose middle
// segments pile up on a few columns: milliseconds for one overlap fix per connection through the
// connections themselves (which gather the other routes from the scene), against the routing pass
// alone on routes gathered beforehand.
#include <designeditors/framework/ConnectionRouting.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QSharedPointer>

#include <cstdio>

namespace
{
constexpr int PAIRS = 10000;
constexpr int CONNECTIONS = 500;

QVector2D facing(quint32 pick)
{
    static const QVector2D axes[] = {QVector2D(1, 0), QVector2D(-1, 0), QVector2D(0, 1), QVector2D(0, -1)};
    return axes[pick % 4];
}

QPointF gridPoint(QRandomGenerator& random, int extent)
{
    return QPointF(10 * random.bounded(extent / 10), 10 * random.bounded(extent / 10));
}

void benchCreateRoute()
{
    QRandomGenerator random(1685);
    QVector<QPointF> starts, ends;
    QVector<QVector2D> startFacings, endFacings;
    for (int i = 0; i < PAIRS; ++i)
    {
        starts.append(gridPoint(random, 2000));
        ends.append(gridPoint(random, 2000));
        startFacings.append(facing(random.generate()));
        endFacings.append(facing(random.generate()));
    }

    qint64 points = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < PAIRS; ++i)
    {
        QList<QPointF> route = ConnectionRouting::createRoute(starts[i], ends[i], startFacings[i], endFacings[i]);
        ConnectionRouting::simplifyPath(route);
        points += route.size();
    }
    const qint64 nanoseconds = timer.nsecsElapsed();
    std::printf("createRoute: %d pairs, %.2f us each, %.1f points per route\n", PAIRS,
        nanoseconds / 1000.0 / PAIRS, double(points) / PAIRS);
}

void benchFixOverlap()
{
    QGraphicsScene diagram;
    QRandomGenerator random(2014);
    QList<GraphicsConnection*> connections;
    for (int i = 0; i < CONNECTIONS; ++i)
    {
        // Left column to one of five right columns: the vertical middle segments share five x.
        const QPointF start(0, 10 * random.bounded(400));
        const QPointF end(200 + 100 * random.bounded(5), 10 * random.bounded(400));
        auto* connection = new GraphicsConnection(start, QVector2D(1, 0), end, QVector2D(-1, 0), nullptr);
        diagram.addItem(connection);
        connections.append(connection);
    }

    QList<QList<QPointF>> routes;
    for (GraphicsConnection* connection : connections)
    {
        routes.append(connection->route());
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < routes.size(); ++i)
    {
        QList<QList<QPointF>> obstacles = routes;
        obstacles.removeAt(i);
        QList<QPointF> route = routes[i];
        ConnectionRouting::fixOverlap(route, obstacles);
    }
    const qint64 passOnly = timer.nsecsElapsed();

    timer.restart();
    int moved = 0;
    for (GraphicsConnection* connection : connections)
    {
        const QList<QPointF> before = connection->route();
        connection->fixOverlap();
        moved += connection->route() != before ? 1 : 0;
    }
    const qint64 throughScene = timer.nsecsElapsed();

    std::printf("fixOverlap: %d connections, %.2f ms through the scene (%.1f us each, %d moved), "
                "%.2f ms for the routing pass alone (%.1f us each)\n",
        CONNECTIONS, throughScene / 1e6, throughScene / 1000.0 / CONNECTIONS, moved, passOnly / 1e6,
        passOnly / 1000.0 / CONNECTIONS);
}
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchCreateRoute();
    benchFixOverlap();
    return 0;
}
