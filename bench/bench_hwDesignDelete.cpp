// Deletes 200 connected instances of a hardware design at once with the Delete key of the HW
// design tab, and undoes the deletion: the median of each, in milliseconds. Once for a chain of
// bus connections, once more with an ad-hoc clock joining every instance, drawn as a line each.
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
#include <docmodel/component/Port.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextStream>

namespace
{
const int INSTANCES = 200;
const VLNV CHIP(VLNV::COMPONENT, "corvena.org", "ip", "chip", "1.0");

// Every lookup of the chip answers a private copy, as the library does. A clocked chip has an
// ad-hoc port clk.
class ChipLibrary : public BenchLibrary
{
public:
    explicit ChipLibrary(bool clocked) : chip_(new Component(CHIP))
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
        if (clocked)
        {
            auto clk = QSharedPointer<Port>::create("clk", DirectionTypes::IN);
            clk->setAdHocVisible(true);
            chip_->getPorts()->append(clk);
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

// A chain: the out interface of each instance joined to the in interface of the next; clocked,
// with one ad-hoc connection joining the clk ports of all.
QSharedPointer<Design> chainDesign(bool clocked)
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
    if (clocked)
    {
        auto clk = QSharedPointer<AdHocConnection>::create("clk");
        for (int i = 0; i < INSTANCES; ++i)
        {
            clk->getInternalPortReferences()->append(
                QSharedPointer<PortReference>::create("clk", QStringLiteral("u%1").arg(i)));
        }
        design->getAdHocConnections()->append(clk);
    }
    return design;
}

int clockEnds(const QSharedPointer<Design>& design)
{
    return design->getAdHocConnections()->isEmpty()
        ? 0
        : design->getAdHocConnections()->first()->getInternalPortReferences()->size();
}

// The medians of the rounds, or false when a deletion or its undo left the design otherwise
// than it should.
bool measure(bool clocked, int rounds, QTextStream& out)
{
    ChipLibrary library(clocked);
    auto top = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "soc", "chain", "1.0"));
    QList<double> deleteSamples;
    QList<double> undoSamples;
    for (int round = 0; round < rounds; ++round)
    {
        HWDesignWidget tab(&library, nullptr);
        DesignDiagram* diagram = tab.getDiagram();
        QSharedPointer<Design> design = chainDesign(clocked);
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
        if (!design->getComponentInstances()->isEmpty() || !design->getInterconnections()->isEmpty() ||
            !design->getAdHocConnections()->isEmpty())
        {
            return false;
        }

        timer.restart();
        tab.getEditProvider()->undo();
        undoSamples.append(timer.nsecsElapsed() / 1e6);
        if (design->getComponentInstances()->size() != INSTANCES ||
            design->getInterconnections()->size() != INSTANCES - 1 || clockEnds(design) != (clocked ? INSTANCES : 0))
        {
            return false;
        }
        tab.getEditProvider()->clear();
    }
    out << INSTANCES << " instances in a chain of " << INSTANCES - 1 << " connections"
        << (clocked ? ", clocked by one ad-hoc connection," : ",") << " median of " << rounds
        << " rounds: Delete key " << medianMs(deleteSamples) << " ms, undo " << medianMs(undoSamples) << " ms\n";
    return true;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 3;
    QTextStream out(stdout);
    return measure(false, rounds, out) && measure(true, rounds, out) ? 0 : 1;
}
