#pragma once

#include "TestBox.h"
#include "TestDiagram.h"

#include <designeditors/framework/GraphicsConnection.h>

// Two boxes side by side in a test diagram: cpu_0 at the origin, timer_1 at (400, 0), each 220 wide.
struct TwoBoxes
{
    TwoBoxes()
    {
        diagram.addItem(cpu);
        diagram.addItem(timer);
    }

    // A connection attached to both endpoints, in the diagram.
    GraphicsConnection* connect(ConnectionEndpoint* a, ConnectionEndpoint* b, const QString& name = QString())
    {
        auto* connection = new GraphicsConnection(a, b, true, name, QString(), &diagram);
        diagram.addItem(connection);
        return connection;
    }

    TestDiagram diagram;
    TestBox* cpu = TestBox::create("cpu_0");
    TestBox* timer = TestBox::create("timer_1", QPointF(400, 0));
};
