// Parses and generates the structural VHDL of a top component whose design holds 1,000
// instances, read through the library from a temporary folder, then generates it again over the
// file with 10,000 lines of the user's in its assignments block. With "described", every
// instance's description reads as the block's end marker, and the file holds the descriptions as
// earlier versions wrote them, that marker itself.
//   bench_vhdlGenerator [instances] [described]

#include <tests/generators/vhdl/VhdlFixture.h>

#include <generators/vhdl/VhdlGenerator2.h>
#include <library/LibraryHandler.h>

#include <expressions/SystemVerilogExpressionParser.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
// The begin marker is a whole line with indent and line break, so text can be put right behind it.
// The end marker is the bare word, because it also serves as a description and is searched for
// with two different prefixes.
const QString ASSIGNMENTS_BEGIN = QStringLiteral("  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\n");
const QString ASSIGNMENTS_END = QStringLiteral("##CORVENA_BLACK_BOX_ASSIGNMENTS_END##");

// Builds the design in pairs of one leaf and one narrow instance. For 1,000 instances that makes
// 500 interconnections, 499 chain connections and one clock connection. An odd count is rounded
// down: 1,001 also gives 1,000 instances.
QSharedPointer<Design> largeDesign(int instances, bool described)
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
        // The interconnection is created with the leaf's end alone; the statement after it reaches
        // the same object through last() to add the narrow end, so nothing may be appended between
        // the two.
        design->getInterconnections()->append(QSharedPointer<Interconnection>::create(QStringLiteral("link%1").arg(i),
            QSharedPointer<ActiveInterface>::create(leafName, QStringLiteral("bus_out"))));
        design->getInterconnections()->last()->getActiveInterfaces()->append(
            QSharedPointer<ActiveInterface>::create(narrowName, QStringLiteral("bus_in")));
        // Each leaf's spare is tied to the irq of the leaf before it. The first leaf has none
        // before it, hence one chain fewer than there are pairs.
        if (i > 0)
        {
            design->getAdHocConnections()->append(adHoc(QStringLiteral("chain%1").arg(i),
                {portReference("irq", QStringLiteral("leaf%1").arg(i - 1)), portReference("spare", leafName)}));
        }
        if (described)
        {
            // Each turn appends exactly two instances, so pair i sits at 2 * i and 2 * i + 1: pair
            // 3 at 6 and 7. Appending another instance in the loop would break this indexing.
            design->getComponentInstances()->at(2 * i)->setDescription(ASSIGNMENTS_END);
            design->getComponentInstances()->at(2 * i + 1)->setDescription(ASSIGNMENTS_END);
        }
        clocks.append(portReference("clk", leafName));
        clocks.append(portReference("clk", narrowName));
    }
    // One connection gathers the clk of every instance, 1,000 references for 1,000 instances, so
    // the design also holds a single net with very many ends.
    design->getAdHocConnections()->append(adHoc("clocks", clocks, {portReference("clk")}));
    return design;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The word "described" is looked for in second place only, so a count has to come before it.
    // Text that is no number gives 0 and a design without instances.
    const int instances = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const bool described = argc > 2 && QByteArray(argv[2]) == "described";

    // The folder and its content are removed when this object goes. It is declared first and so
    // outlives the library and the generators that work in it.
    QTemporaryDir folder;
    // The names, format and path must be set before the first QSettings object below is made,
    // since a default-constructed one takes them from here. The settings then land in the
    // temporary folder and the user's own stay untouched.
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
    // The reference must equal the VLNV that largeDesign() gives its design, or the top component
    // would not lead to the large design.
    top->getDesignInstantiations()->first()->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(
        VhdlFixture::vlnv(VLNV::DESIGN, "bench.design")));
    top->getViews()->first()->setDesignConfigurationInstantiationRef(QString());
    library.writeModelToFile(lib + "/top", largeDesign(instances, described));
    library.writeModelToFile(lib + "/top", top);
    // The scan follows the last write, so it finds all four documents: leaf, narrow, the design
    // and the top component.
    library.rescanLibrary();

    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), &library);
    QElapsedTimer timer;
    timer.start();
    const bool parsed = generator.parse(top, QStringLiteral("structure"));
    const double parseSeconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    // A failed parse skips the generation, and the result is handed on through written, reparsed
    // and rewritten to the exit code.
    const bool written = parsed && generator.generate(folder.path() + "/bench_top.vhd");
    const double generateSeconds = timer.nsecsElapsed() / 1e9;


    const QString path = folder.path() + "/bench_top.vhd";
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Latin-1 maps each byte to one character and back, so the parts of the file that are not
    // edited here return to disk byte for byte.
    QString text = QString::fromLatin1(file.readAll());
    file.close();
    QString usersLines;
    for (int i = 0; i < 10000; ++i)
    {
        usersLines += QStringLiteral("  user_%1 <= clk;\n").arg(i);
    }
    text.replace(ASSIGNMENTS_BEGIN, ASSIGNMENTS_BEGIN + usersLines);
    // A description that reads as the end marker stands behind two blanks in the generated file.
    // Cutting them to one gives the line the look of a real end marker, which the second
    // generation then has to cope with.
    text.replace("--  " + ASSIGNMENTS_END, "-- " + ASSIGNMENTS_END);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toLatin1());
    file.close();
    // The second run uses a new generator, so it takes over nothing from the first. Its parse is
    // not timed: the clock restarts after it, and the last figure is the generation over the
    // edited file alone.
    VhdlGenerator2 again(QSharedPointer<SystemVerilogExpressionParser>::create(), &library);
    const bool reparsed = written && again.parse(top, QStringLiteral("structure"));
    timer.restart();
    const bool rewritten = reparsed && again.generate(path);
    const double regenerateSeconds = timer.nsecsElapsed() / 1e9;

    QTextStream(stdout) << "instances " << instances << (described ? " described" : "") << ": parse "
                        << parseSeconds << " s, generate " << generateSeconds << " s, generate again "
                        << regenerateSeconds << " s" << (rewritten ? "" : " (failed)") << "\n";
    // Success needs both parses and both generations to have worked.
    return rewritten ? 0 : 1;
}
