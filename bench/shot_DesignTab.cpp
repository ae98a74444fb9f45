// Shows a design tab at 100 % for CI's screenshot step: the dotted grid, two columns with boxes,
// two crossing connections and a sticky note; then the same tab while a connection is drawn with
// the connection tool: the possible ends magenta, the one under the pointer blue. The program
// checks the magenta and blue outlines in the second picture.
#include "ShotPixels.h"

#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <cstdio>

namespace
{
// The position is in the box's own coordinates, where x is 110 at the right side and -110 at the
// left. The direction points away from the box, (1, 0) to the right and (-1, 0) to the left.
TestEndpoint* addEndpoint(TestBox* box, const QString& name, const QPointF& position, const QVector2D& direction)
{
    TestEndpoint::Options options;
    options.fixedDirection = true;
    TestEndpoint* endpoint = box->addEndpoint(name, position, options);
    endpoint->setDirection(direction);
    endpoint->setBrush(QColor(50, 203, 203));
    return endpoint;
}

// The button is the one that caused the event, and the buttons are those held once it has
// happened: a press passes left and left, a release left and none, a plain move none and none.
void sendMouse(QGraphicsView* view, QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    // The mapping follows the view's present zoom and scroll position, so events may be sent only
    // after both are set.
    const QPoint point = view->mapFromScene(scenePoint);
    QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), button, buttons, Qt::NoModifier);
    // A graphics view takes its mouse events through its viewport, so they are sent there, in
    // viewport coordinates.
    QApplication::sendEvent(view->viewport(), &event);
}

// Answers where a scene point lies in a picture grabbed from the whole tab, whose origin is the
// tab's corner and not the viewport's.
QPoint tabPixel(TestDesignTab& tab, const QPointF& scenePoint)
{
    QGraphicsView* view = tab.getView();
    return view->viewport()->mapTo(&tab, view->mapFromScene(scenePoint));
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s tab.png drawing.png\n", argv[0]);
        return 2;
    }

    TestDesignTab tab;
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "shots", "soc.design", "1.0"));
    design->addColumn(QSharedPointer<ColumnDesc>::create("Processors", ColumnTypes::COMPONENTS,
        ColumnTypes::COMPONENT, 299));
    design->addColumn(QSharedPointer<ColumnDesc>::create("Peripherals", ColumnTypes::COMPONENTS,
        ColumnTypes::COMPONENT, 299));
    // The design already holds its columns when it is opened, and the null pointer stands for no
    // design configuration.
    tab.open(QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "shots", "soc", "1.0")),
        "structural", design, QSharedPointer<DesignConfiguration>());
    TestDiagram* diagram = tab.diagram();

    // The x values 150 and 450 lie 300 apart, about the width of one column, which puts the
    // processor in the first column and the other two boxes in the second.
    TestBox* cpu = TestBox::create("cpu_0", QPointF(150, 60));
    TestBox* timer = TestBox::create("timer_0", QPointF(450, 60));
    TestBox* uart = TestBox::create("uart_0", QPointF(450, 220));
    for (TestBox* box : {cpu, timer, uart})
    {
        box->setBrush(QColor(216, 236, 255));
        diagram->addItem(box);
    }
    // The heights are swapped between the two sides, with bus at 20 and irq at 60 on the processor
    // but 60 and 20 on the timer, so the two connections must cross. The uart's bus stays
    // unconnected as the target of the line drawn later.
    TestEndpoint* cpuBus = addEndpoint(cpu, "bus", QPointF(110, 20), QVector2D(1, 0));
    TestEndpoint* cpuIrq = addEndpoint(cpu, "irq", QPointF(110, 60), QVector2D(1, 0));
    TestEndpoint* timerBus = addEndpoint(timer, "bus", QPointF(-110, 60), QVector2D(-1, 0));
    TestEndpoint* timerIrq = addEndpoint(timer, "irq", QPointF(-110, 20), QVector2D(-1, 0));
    TestEndpoint* uartBus = addEndpoint(uart, "bus", QPointF(-110, 40), QVector2D(-1, 0));

    for (auto ends : {qMakePair(cpuBus, timerBus), qMakePair(cpuIrq, timerIrq)})
    {
        auto* connection = new GraphicsConnection(ends.first, ends.second, true, QString(), QString(), diagram);
        diagram->addItem(connection);
    }
    diagram->getEditProvider()->clear();
    diagram->createStickyNote(QPointF(620, 260));
    // With nothing selected, the first picture shows the items in their plain look.
    diagram->clearSelection();

    tab.resize(900, 480);
    tab.show();
    if (!QTest::qWaitForWindowExposed(&tab))
    {
        std::fprintf(stderr, "The tab was not shown.\n");
        return 1;
    }
    // The zoom is set first and the centre after it. Every later mapping from scene to pixel
    // relies on this state, so neither may change between the drawing and the checks.
    tab.setZoomLevel(100);
    tab.getView()->centerOn(430, 200);
    QApplication::processEvents();

    if (!tab.grab().toImage().save(argv[1]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }

    // Switched only after the first picture is saved, so that one shows the tab without the marks
    // of the connection tool.
    tab.setMode(MODE_CONNECT);
    const QPointF start = cpuBus->scenePos();
    const QPointF target = uartBus->scenePos();
    // The line is begun with a click, press and release at the same point, and then follows a move
    // with no button held. No second click comes, so the connection is still being drawn when the
    // picture is taken.
    sendMouse(tab.getView(), QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    sendMouse(tab.getView(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(tab.getView(), QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    sendMouse(tab.getView(), QEvent::MouseMove, target, Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();

    const QImage drawing = tab.grab().toImage();
    if (!drawing.save(argv[2]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[2]);
        return 1;
    }

    int missing = 0;
    // Leads from an end's centre to the middle of its left side, where the outline runs; the
    // centre itself shows the fill.
    const QPointF edge(-TestEndpoint::HALF_SIZE, 0);
    // The processor's irq is neither the start nor under the pointer, so it has to carry the
    // colour of a possible end. The uart's bus, checked next, is where the pointer rests.
    if (!holds(drawing, tabPixel(tab, cpuIrq->scenePos() + edge), Qt::magenta))
    {
        std::fprintf(stderr, "The magenta outline of a possible end is missing from %s.\n", argv[2]);
        ++missing;
    }
    if (!holds(drawing, tabPixel(tab, target + edge), Qt::blue))
    {
        std::fprintf(stderr, "The blue outline of the end under the pointer is missing from %s.\n", argv[2]);
        ++missing;
    }
    std::printf("Design tab: %s, %s\n", argv[1], argv[2]);
    return missing == 0 ? 0 : 1;
}
