// Renders the HW design tab for CI's screenshot step after its components column was copied and
// pasted: the pasted column stands at the right end with a copy of the instance, renamed. The
// program checks that the paste made one column, one instance and one undo step.
#include "ShotRender.h"

#include "support/FakeLibrary.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>

#include <cstdio>

// Builds a design with one timer instance, copies the column that holds it through the
// application's clipboard, pastes it and renders the result. The steps depend on their order: the
// widget needs its design before a column can be selected, and the copy takes what is selected at
// that moment. The outcome is checked on the layout, the design and the edit provider before
// anything is drawn, so a failed paste leaves no picture.
int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvena);
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }

    FakeLibrary library;
    auto timer = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0"));
    timer->setImplementation(CorvenaAttribute::HW);
    auto slave = QSharedPointer<BusInterface>::create();
    slave->setName("slave_if");
    slave->setInterfaceMode(General::SLAVE);
    timer->getBusInterfaces()->append(slave);
    // The library must know the timer before the design is loaded, because the instance refers to
    // it by identity alone.
    library.add(timer);

    auto top = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "soc", "board", "1.0"));
    top->setImplementation(CorvenaAttribute::HW);
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "soc", "board.design", "1.0"));
    auto instance = QSharedPointer<ComponentInstance>::create("timer_0",
        QSharedPointer<ConfigurableVLNVReference>::create(timer->getVlnv()));
    // The position places the instance in the column that is selected for the copy below; in
    // another column the paste would bring no second instance.
    instance->setPosition(QPointF(600, 120));
    design->getComponentInstances()->append(instance);

    HWDesignWidget tab(&library, nullptr);
    auto* diagram = static_cast<HWDesignDiagram*>(tab.getDiagram());
    diagram->setDesign(top, design, QSharedPointer<DesignConfiguration>());
    tab.resize(1280, 600);
    tab.show();

    diagram->getLayout()->getColumns().at(2)->setSelected(true);
    // The selected column goes to the clipboard here and is read back from there by the paste. The
    // selection is dropped in between, so the source column is not selected when the paste begins.
    diagram->onCopyAction();
    diagram->clearSelection();
    diagram->pasteColumns(QApplication::clipboard()->mimeData());

    // Five columns are the four from before plus the pasted one, and two instances are timer_0
    // plus its copy. The design is the very object given to setDesign, so the paste must have
    // changed the document and not just the drawing.
    if (diagram->getLayout()->getColumns().size() != 5 || design->getComponentInstances()->size() != 2 ||
        !tab.getEditProvider()->canUndo())
    {
        std::fprintf(stderr, "the column paste did not add one column with one instance in one step\n");
        return 1;
    }

    // Measured after the paste, so the width takes in the new column at the right end, with 20
    // units to spare.
    const QRectF source(0, 0, diagram->getLayout()->getTotalWidth() + 20, 360);
    const QImage image = renderAtDoubleSize(*diagram, source);
    if (!image.save(argv[1]))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
