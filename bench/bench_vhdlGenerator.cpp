// Parses and generates the structural VHDL of a top component whose design holds 1,000
// instances, read through the library from a temporary folder.
//   bench_vhdlGenerator [instances]

#include <tests/generators/vhdl/VhdlFixture.h>

#include <generators/vhdl/VhdlGenerator2.h>
#include <library/LibraryHandler.h>

#include <expressions/SystemVerilogExpressionParser.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
QSharedPointer<Design> largeDesign(int instances)
{
    using namespace VhdlFixture;
    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "bench.design"));
    QList<QSharedPointer<PortReference>> clocks;
    for (int i = 0; i < instances / 2; ++i)
    {
        const QString leafName = QStringLiteral("leaf%1").arg(i);
        const QString narrowName = QStringLiteral("narrow%1").arg(i);
        design->getComponentInstances()->append(instance(leafName, "leaf"));
        design->getComponentInstances()->append(instance(narrowName, "narrow"));
        design->getInterconnections()->append(QSharedPointer<Interconnection>::create(QStringLiteral("link%1").arg(i),
            QSharedPointer<ActiveInterface>::create(leafName, QStringLiteral("bus_out"))));
        design->getInterconnections()->last()->getActiveInterfaces()->append(
            QSharedPointer<ActiveInterface>::create(narrowName, QStringLiteral("bus_in")));
        if (i > 0)
        {
            design->getAdHocConnections()->append(adHoc(QStringLiteral("chain%1").arg(i),
                {portReference("irq", QStringLiteral("leaf%1").arg(i - 1)), portReference("spare", leafName)}));
        }
        clocks.append(portReference("clk", leafName));
        clocks.append(portReference("clk", narrowName));
    }
    design->getAdHocConnections()->append(adHoc("clocks", clocks, {portReference("clk")}));
    return design;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int instances = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

    QTemporaryDir folder;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("VhdlBench"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path() + "/settings");
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList(folder.path() + "/lib"));

    LibraryHandler library;
    const QString lib = folder.path() + "/lib";
    library.writeModelToFile(lib + "/leaf", VhdlFixture::leaf());
    library.writeModelToFile(lib + "/narrow", VhdlFixture::narrow());
    QSharedPointer<Component> top = VhdlFixture::top();
    top->setVlnv(VhdlFixture::vlnv(VLNV::COMPONENT, "bench_top"));
    top->getDesignInstantiations()->first()->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(
        VhdlFixture::vlnv(VLNV::DESIGN, "bench.design")));
    top->getViews()->first()->setDesignConfigurationInstantiationRef(QString());
    library.writeModelToFile(lib + "/top", largeDesign(instances));
    library.writeModelToFile(lib + "/top", top);
    library.rescanLibrary();

    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), &library);
    QElapsedTimer timer;
    timer.start();
    const bool parsed = generator.parse(top, QStringLiteral("structure"));
    const double parseSeconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    const bool written = parsed && generator.generate(folder.path() + "/bench_top.vhd");
    const double generateSeconds = timer.nsecsElapsed() / 1e9;

    QTextStream(stdout) << "instances " << instances << ": parse " << parseSeconds << " s, generate "
                        << generateSeconds << " s" << (written ? "" : " (failed)") << "\n";
    return written ? 0 : 1;
}
