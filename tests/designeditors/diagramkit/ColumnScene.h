#pragma once

#include "TestColumn.h"
#include "TestDiagram.h"

#include <designeditors/framework/GraphicsColumnLayout.h>

#include <QGraphicsView>
#include <QtTest>

// A test diagram with a column layout, shown in a view whose pixels are scene units from the
// origin.
struct ColumnScene
{
    ColumnScene()
    {
        diagram.setSceneRect(0, 0, 1200, 900);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(1220, 920);
    }

    bool show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    TestColumn* addColumn(const QString& name, ColumnTypes::ColumnContentType type, unsigned int width,
        bool sharedRoutes = false)
    {
        TestColumn* column = TestColumn::create(name, type, width, layout.data(), sharedRoutes);
        layout->addColumn(column, true);
        return column;
    }

    TestDiagram diagram;
    // Released before the diagram: it deletes its columns first.
    QSharedPointer<GraphicsColumnLayout> layout {new GraphicsColumnLayout(&diagram)};
    QGraphicsView view {&diagram};
};
