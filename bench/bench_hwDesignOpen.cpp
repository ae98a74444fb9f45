// Opens a generated HW design of 500 instances (by default) in the HW design tab and compares the
// time with reading the same design document with the document model alone. Each instance has
// two bus interfaces and two ad-hoc ports; neighbours are joined by a bus and an ad-hoc
// connection. As in a saved design, every instance has its place in the components column and
// shows its ad-hoc ports; "unplaced" leaves both to the load. Prints the median of several runs
// of each in ms.
//   bench_hwDesignOpen [instances] [runs] [unplaced]

#include "BenchTiming.h"

#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
VLNV vlnvOf(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("bench.example"), QStringLiteral("hw"), name, QStringLiteral("1.0"));
}

QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode)
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    bus->setInterfaceMode(mode);
    return bus;
}

QSharedPointer<Component> leaf()
{
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, "leaf"));
    component->setImplementation(CorvenaAttribute::HW);
    component->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    component->getPorts()->append({QSharedPointer<Port>::create("in", DirectionTypes::IN),
        QSharedPointer<Port>::create("out", DirectionTypes::OUT)});
    return component;
}

QSharedPointer<Component> top()
{
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, "top"));
    component->setImplementation(CorvenaAttribute::HW);
    auto view = QSharedPointer<View>::create(QStringLiteral("structural"));
    view->setDesignInstantiationRef(QStringLiteral("structural_design"));
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("structural_design"));
    instantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(VLNV::DESIGN, "top.design")));
    component->getDesignInstantiations()->append(instantiation);
    return component;
}

// The middle of the third default column, where instances go.
const qreal COMPONENTS_COLUMN_X = 600;
const qreal INSTANCE_SPACING = 100;

QSharedPointer<Design> design(int instances, bool placed)
{
    auto design = QSharedPointer<Design>::create(vlnvOf(VLNV::DESIGN, "top.design"));
    for (int i = 0; i < instances; ++i)
    {
        const QString name = QStringLiteral("leaf_%1").arg(i);
        auto instance = QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(VLNV::COMPONENT, "leaf")));
        if (placed)
        {
            instance->setPosition(QPointF(COMPONENTS_COLUMN_X, 60 + i * INSTANCE_SPACING));
            instance->updateAdHocPortPosition(QStringLiteral("in"), QPointF(-80, 40));
            instance->updateAdHocPortPosition(QStringLiteral("out"), QPointF(80, 40));
        }
        design->getComponentInstances()->append(instance);
        if (i == 0)
        {
            continue;
        }
        const QString previous = QStringLiteral("leaf_%1").arg(i - 1);
        auto bus = QSharedPointer<Interconnection>::create(QStringLiteral("bus_%1").arg(i),
            QSharedPointer<ActiveInterface>::create(previous, QStringLiteral("m")));
        bus->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create(name, QStringLiteral("s")));
        design->getInterconnections()->append(bus);
        auto wire = QSharedPointer<AdHocConnection>::create(QStringLiteral("wire_%1").arg(i));
        wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(QStringLiteral("out"), previous));
        wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(QStringLiteral("in"), name));
        design->getAdHocConnections()->append(wire);
    }
    return design;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int instances = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    const bool placed = argc <= 3 || QByteArray(argv[3]) != "unplaced";

    QTemporaryDir folder;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("HWDesignOpen"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path() + "/settings");
    const QString lib = folder.path() + "/lib";
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList(lib));

    LibraryHandler library;
    library.writeModelToFile(lib + "/leaf", leaf());
    library.writeModelToFile(lib + "/top", top());
    library.writeModelToFile(lib + "/top", design(instances, placed));
    library.rescanLibrary();
    const VLNV topVLNV = vlnvOf(VLNV::COMPONENT, "top");

    QFile file(library.getPath(vlnvOf(VLNV::DESIGN, "top.design")));
    if (!file.open(QIODevice::ReadOnly))
    {
        QTextStream(stderr) << "The generated design could not be read.\n";
        return 1;
    }
    const QByteArray text = file.readAll();

    QList<double> readMs;
    QList<double> openMs;
    int shown = 0;
    for (int run = 0; run < runs; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        QDomDocument document;
        document.setContent(text);
        const QSharedPointer<Design> read = DesignReader().createDesignFrom(document);
        readMs.append(timer.nsecsElapsed() / 1e6);

        HWDesignWidget tab(&library, nullptr);
        timer.restart();
        const bool opened = tab.setDesign(topVLNV, QStringLiteral("structural"));
        openMs.append(timer.nsecsElapsed() / 1e6);
        if (!opened || read->getComponentInstances()->size() != instances)
        {
            QTextStream(stderr) << "The generated design did not open.\n";
            return 1;
        }
        shown = tab.getInstances().size();
    }

    const double read = medianMs(readMs);
    const double open = medianMs(openMs);
    QTextStream(stdout) << "instances " << instances << (placed ? " placed" : " unplaced") << " (" << shown
                        << " shown), median of " << runs
                        << " runs: docmodel read " << read << " ms, open in the HW design tab " << open
                        << " ms, ratio " << (read > 0 ? open / read : 0) << "\n";
    return shown == instances ? 0 : 1;
}
