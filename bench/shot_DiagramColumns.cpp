// Renders design columns for CI's screenshot step: a narrow interface column whose name is
// centred in a label wider than the column, a wide column stacking three boxes, a yellow sticky
// note with its time stamp and pin, and the dashed association line from the note to a box. The
// program checks the grey headers, the note's yellow and the line's black where it drew them.
#include "ShotColours.h"
#include "ShotRender.h"

#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestColumn.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationAddCommand.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/StickyNote.h>

#include <docmodel/common/CorvenaPosition.h>

#include <QApplication>
#include <QImage>

#include <cstdio>


int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvena);
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }

    TestDiagram diagram;
    QSharedPointer<GraphicsColumnLayout> layout(new GraphicsColumnLayout(&diagram));
    TestColumn* io = TestColumn::create("Interfaces", ColumnTypes::IO, 119, layout.data());
    TestColumn* blocks = TestColumn::create("Components", ColumnTypes::COMPONENTS, 299, layout.data());
    layout->addColumn(io, true);
    layout->addColumn(blocks, true);

    for (int i = 0; i < 2; ++i)
    {
        auto* port = new QGraphicsRectItem(-30, 0, 60, 24);
        port->setBrush(QColor(50, 203, 203));
        diagram.addItem(port);
        port->setPos(0, 80 + i * 60);
        io->addItem(port, true);
    }

    QList<TestBox*> boxes;
    for (const char* name : {"cpu_0", "timer_0", "uart_0"})
    {
        TestBox* box = TestBox::create(name, QPointF(0, 1000));
        box->setBrush(QColor(216, 236, 255));
        diagram.addItem(box);
        blocks->addItem(box, false);
        boxes.append(box);
    }

    auto* note = new StickyNote();
    diagram.addItem(note);
    note->setPos(460, 60);
    note->setText("The timer runs from the slow clock.");
    auto* line = new Association(note, boxes.at(1), QSharedPointer<CorvenaPosition>::create(QPointF()));
    AssociationAddCommand addLine(line, &diagram);
    addLine.redo();

    const QRectF source(-20, -10, 700, 460);
    const QImage image = renderAtDoubleSize(diagram, source);
    if (!image.save(argv[1]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }

    const auto pixel = [&source](const QPointF& at) { return ((at - source.topLeft()) * 2).toPoint(); };
    const QPointF lineMiddle = line->line().pointAt(0.5);
    const struct
    {
        const char* what;
        QPoint at;
        QColor colour;
    } samples[] = {
        {"grey header of the narrow column", pixel(QPointF(3, 26)), QColor(210, 210, 210)},
        {"grey header of the wide column", pixel(QPointF(400, 26)), QColor(210, 210, 210)},
        {"yellow note", pixel(note->scenePos() + QPointF(80, 60)), QColor("lemonChiffon")},
        {"note header", pixel(note->scenePos() + QPointF(150, 17)), QColor("lemonChiffon").darker(103)},
    };
    int missing = 0;
    for (const auto& sample : samples)
    {
        if (!holdsColour(image, sample.at, sample.colour))
        {
            std::fprintf(stderr, "The %s is missing from %s.\n", sample.what, argv[1]);
            ++missing;
        }
    }
    // A dashed line: some points along it are black, some are not.
    int black = 0;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i)
    {
        black += holdsColour(image, pixel(line->line().pointAt(qreal(i) / steps)), Qt::black) ? 1 : 0;
    }
    if (black == 0 || black > steps)
    {
        std::fprintf(stderr, "The dashed association line near (%g, %g) is missing from %s.\n", lineMiddle.x(),
            lineMiddle.y(), argv[1]);
        ++missing;
    }
    std::printf("Diagram columns: %s\n", argv[1]);
    return missing == 0 ? 0 : 1;
}
