// Deletes 200 connected instances of a hardware design at once with the Delete key of the HW
// design tab, and undoes the deletion: the median of each, in milliseconds.
//   bench_hwDesignDelete [rounds]
#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextStream>

namespace
{
const int INSTANCES = 200;
const VLNV CHIP(VLNV::COMPONENT, "corvena.org", "ip", "chip", "1.0");

// Every lookup of the chip answers a private copy, as the library does.
class ChipLibrary : public BenchLibrary
{
public:
    ChipLibrary() : chip_(new Component(CHIP))
    {
        for (const QString& name : {"in", "out"})
        {
            auto busInterface = QSharedPointer<BusInterface>::create();
            busInterface->setName(name);
            busInterface->setInterfaceMode(name == "in" ? General::SLAVE : General::MASTER);
            busInterface->setBusType(ConfigurableVLNVReference(
                VLNV(VLNV::BUSDEFINITION, "corvena.org", "bus", "apb", "1.0")));
            chip_->getBusInterfaces()->append(busInterface);
        }
    }

    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        return vlnv == CHIP ? chip_->clone() : QSharedPointer<Document>();
    }
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override
    {
        return vlnv == CHIP ? chip_ : QSharedPointer<const Document>();
    }
    bool contains(const VLNV& vlnv) const override { return vlnv == CHIP; }
    VLNV::IPXactType getDocumentType(const VLNV& vlnv) override
    {
        return vlnv == CHIP ? VLNV::COMPONENT : VLNV::INVALID;
    }

private:
    QSharedPointer<Component> chip_;
};

// A chain: the out interface of each instance joined to the in interface of the next.
QSharedPointer<Design> chainDesign()
{
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "soc", "chain", "1.0"));
    for (int i = 0; i < INSTANCES; ++i)
    {
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(
            QStringLiteral("u%1").arg(i), QSharedPointer<ConfigurableVLNVReference>::create(CHIP)));
        if (i > 0)
        {
            auto link = QSharedPointer<Interconnection>::create(QStringLiteral("link%1").arg(i),
                QSharedPointer<ActiveInterface>::create(QStringLiteral("u%1").arg(i - 1), "out"));
            link->getActiveInterfaces()->append(
                QSharedPointer<ActiveInterface>::create(QStringLiteral("u%1").arg(i), "in"));
            design->getInterconnections()->append(link);
        }
    }
    return design;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 3;
    ChipLibrary library;
    auto top = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "soc", "chain", "1.0"));
    QList<double> deleteSamples;
    QList<double> undoSamples;
    for (int round = 0; round < rounds; ++round)
    {
        HWDesignWidget tab(&library, nullptr);
        DesignDiagram* diagram = tab.getDiagram();
        QSharedPointer<Design> design = chainDesign();
        diagram->setDesign(top, design, QSharedPointer<DesignConfiguration>());
        for (ComponentItem* item : diagram->getInstances())
        {
            item->setSelected(true);
        }

        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(&tab, &press);
        deleteSamples.append(timer.nsecsElapsed() / 1e6);
        if (!design->getComponentInstances()->isEmpty() || !design->getInterconnections()->isEmpty())
        {
            return 1;
        }

        timer.restart();
        tab.getEditProvider()->undo();
        undoSamples.append(timer.nsecsElapsed() / 1e6);
        if (design->getComponentInstances()->size() != INSTANCES ||
            design->getInterconnections()->size() != INSTANCES - 1)
        {
            return 1;
        }
        tab.getEditProvider()->clear();
    }
    QTextStream out(stdout);
    out << INSTANCES << " instances in a chain of " << INSTANCES - 1 << " connections, median of " << rounds
        << " rounds: Delete key " << medianMs(deleteSamples) << " ms, undo " << medianMs(undoSamples) << " ms\n";
    return 0;
}
