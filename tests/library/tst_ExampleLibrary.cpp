/*
 * Scans the shipped example library once, then checks that the listed documents are found and
 * valid, that no error message was emitted, and that configurations lead to their designs. The
 * test functions share the handler filled by initTestCase and the message list its signal appends
 * to, so they all rest on that single scan. Slots ending in _data supply the rows for the test of
 * the same name. The last test goes further and runs an update on the system design, then compares
 * the result with the hardware design.
 */
#include "LibraryFixture.h"

#include <library/DocumentIO.h>
#include <library/LibraryHandler.h>
#include <library/SystemDesignGeneration.h>

#include "support/SchemaCheck.h"

#include <docmodel/common/Document.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiDefinitionValidator.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComDefinitionValidator.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QXmlStreamWriter>
#include <QtTest>

using namespace LibraryFixture;

namespace
{
// Vendor and version are fixed for all lookups in this test, so callers give only type, library
// and name.
VLNV example(VLNV::IPXactType type, const QString& library, const QString& name)
{
    return VLNV(type, QStringLiteral("corvena.org"), library, name, QStringLiteral("1.0"));
}

// API and COM definitions are the program's own kinds: no schema covers them, their validators do.
QVector<QString> ownKindErrors(const QSharedPointer<const Document>& document)
{
    // An empty result means either that the validator found nothing or that the document is of
    // neither kind, null included. The caller therefore has to check the type before it reads an
    // empty list as success.
    QVector<QString> errors;
    if (const auto api = document.dynamicCast<const ApiDefinition>())
    {
        ApiDefinitionValidator().findErrorsIn(errors, api);
    }
    else if (const auto com = document.dynamicCast<const ComDefinition>())
    {
        ComDefinitionValidator().findErrorsIn(errors, com);
    }
    return errors;
}
}

// The example library that the project ships must scan cleanly and hold only valid documents,
// so that the first thing a user sees is a library without errors.
class tst_ExampleLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase by its name before the first test and runs the others in the
    // order declared here, which decides what errors_ can already hold when
    // scanAndCheckReportNothing runs.
    void initTestCase();
    void everyDocumentIsFoundAndValid_data();
    void everyDocumentIsFoundAndValid();
    void scanAndCheckReportNothing();
    void configurationResolvesToItsDesign_data();
    void configurationResolvesToItsDesign();
    void systemDesignStaysMappedOntoTheCpu();

private:
    QTemporaryDir settingsDir_;
    // Created in initTestCase rather than with the test object, because the active locations have
    // to be set first. Being declared after settingsDir_, it is destroyed before that directory is
    // removed.
    QScopedPointer<LibraryHandler> handler_;
    // Filled through the errorMessage signal and never cleared, so messages from later tests add
    // to those of the scan.
    QStringList errors_;
};

void tst_ExampleLibrary::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
    // QFINDTESTDATA returns an empty string when the path cannot be found. The check below then
    // fails initTestCase, and Qt Test runs none of the tests.
    const QString examples = QFINDTESTDATA("../../examples");
    QVERIFY2(!examples.isEmpty(), "the example library was not found");
    setActiveLocations({QDir(examples).absolutePath()});
    handler_.reset(new LibraryHandler);
    // Connected before rescanLibrary, otherwise messages emitted during the scan would be lost and
    // scanAndCheckReportNothing would pass without having seen them.
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_.append(m); });
    handler_->rescanLibrary();
}

void tst_ExampleLibrary::everyDocumentIsFoundAndValid_data()
{
    // The type travels as an int and is cast back to VLNV::IPXactType in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("name");

    // A document added to the library is checked by this test only once it has a row here.
    // Hardware, system and software designs share the type VLNV::DESIGN, so the name alone tells
    // them apart, as in soc.design and soc.sysdesign.
    QTest::newRow("bus definition") << int(VLNV::BUSDEFINITION) << "interface" << "simple_bus";
    QTest::newRow("abstraction definition") << int(VLNV::ABSTRACTIONDEFINITION) << "interface" << "simple_bus.absDef";
    QTest::newRow("API definition") << int(VLNV::APIDEFINITION) << "interface" << "timer_api";
    QTest::newRow("COM definition") << int(VLNV::COMDEFINITION) << "interface" << "message_queue";
    QTest::newRow("catalog") << int(VLNV::CATALOG) << "catalog" << "examples";
    QTest::newRow("bus master with a cpu") << int(VLNV::COMPONENT) << "ip" << "cpu";
    QTest::newRow("bus slave with registers") << int(VLNV::COMPONENT) << "ip" << "timer";
    QTest::newRow("hierarchical component with a system view") << int(VLNV::COMPONENT) << "ip" << "soc";
    QTest::newRow("design") << int(VLNV::DESIGN) << "ip" << "soc.design";
    QTest::newRow("design configuration") << int(VLNV::DESIGNCONFIGURATION) << "ip" << "soc.designcfg";
    QTest::newRow("system design") << int(VLNV::DESIGN) << "ip" << "soc.sysdesign";
    QTest::newRow("system design configuration") << int(VLNV::DESIGNCONFIGURATION) << "ip" << "soc.sysdesigncfg";
    QTest::newRow("32-bit processor") << int(VLNV::COMPONENT) << "memsys" << "cpu32";
    QTest::newRow("interconnect with a bridge") << int(VLNV::COMPONENT) << "memsys" << "interconnect";
    // The addresses in this tag and the next two are labels for the test output; the test does not
    // compare them with the documents.
    QTest::newRow("RAM at 0") << int(VLNV::COMPONENT) << "memsys" << "ram32";
    QTest::newRow("peripheral at 'h4000_0000") << int(VLNV::COMPONENT) << "memsys" << "uart";
    QTest::newRow("peripheral at 'h8000_0000") << int(VLNV::COMPONENT) << "memsys" << "timer32";
    QTest::newRow("32-bit system for the memory designer") << int(VLNV::COMPONENT) << "memsys" << "memsys";
    QTest::newRow("32-bit system design") << int(VLNV::DESIGN) << "memsys" << "memsys.design";
    QTest::newRow("SW component providing an API") << int(VLNV::COMPONENT) << "sw" << "timer_driver";
    QTest::newRow("SW component requiring an API") << int(VLNV::COMPONENT) << "sw" << "ticker";
    QTest::newRow("SW component with a SW design") << int(VLNV::COMPONENT) << "sw" << "firmware";
    QTest::newRow("SW design") << int(VLNV::DESIGN) << "sw" << "firmware.swdesign";
    QTest::newRow("SW design configuration") << int(VLNV::DESIGNCONFIGURATION) << "sw" << "firmware.swdesigncfg";
}

void tst_ExampleLibrary::everyDocumentIsFoundAndValid()
{
    QFETCH(int, type);
    QFETCH(QString, library);
    QFETCH(QString, name);

    const VLNV vlnv = example(VLNV::IPXactType(type), library, name);
    QVERIFY(handler_->contains(vlnv));
    QCOMPARE(int(handler_->getDocumentType(vlnv)), type);
    const QSharedPointer<const Document> document = handler_->getModelReadOnly(vlnv);
    // QVERIFY returns from the test on failure, so the code below can use the document without
    // another null check.
    QVERIFY(document);
    QVERIFY(handler_->isValid(vlnv));

    // The two kinds without a schema go to their validators. Other types go to the schema check,
    // and when that is not available isValid above remains their only validity check.
    if (type == VLNV::APIDEFINITION || type == VLNV::COMDEFINITION)
    {
        const QVector<QString> errors = ownKindErrors(document);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.toList().join('\n')));
    }
    else if (SchemaCheck::isAvailable())
    {
        QByteArray written;
        QXmlStreamWriter writer(&written);
        // The schema check gets the bytes that DocumentIO writes from the loaded model, not the
        // file on disk, so the row fails as well if writing turns a good document into an invalid
        // one.
        QVERIFY(DocumentIO::write(writer, document->clone()));
        QString report;
        QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
    }
}

void tst_ExampleLibrary::scanAndCheckReportNothing()
{
    // Covers the scan and whatever the earlier tests triggered; the joined messages appear in the
    // failure output.
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
}

void tst_ExampleLibrary::configurationResolvesToItsDesign_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("design");

    QTest::newRow("HW") << "ip" << "soc.designcfg" << "soc.design";
    QTest::newRow("SW") << "sw" << "firmware.swdesigncfg" << "firmware.swdesign";
    QTest::newRow("system") << "ip" << "soc.sysdesigncfg" << "soc.sysdesign";
}

void tst_ExampleLibrary::configurationResolvesToItsDesign()
{
    QFETCH(QString, library);
    QFETCH(QString, configuration);
    QFETCH(QString, design);

    // Configuration and design are looked up in the same library. For the row "SW",
    // firmware.swdesigncfg in library sw has to yield firmware.swdesign in sw.
    QCOMPARE(handler_->getDesignVLNV(example(VLNV::DESIGNCONFIGURATION, library, configuration)),
        example(VLNV::DESIGN, library, design));
}

// The system design maps its software by the identifier of soc's cpu instance: bringing it up to
// date with soc's HW design, as its editor does on opening, must change no instance or mapping.
void tst_ExampleLibrary::systemDesignStaysMappedOntoTheCpu()
{
    const auto soc = handler_->getModelReadOnly(example(VLNV::COMPONENT, "ip", "soc")).dynamicCast<const Component>();
    QVERIFY(soc);
    // Ties the component to the configuration used below, so that the test works on the pair that
    // soc's "system" view really refers to.
    QCOMPARE(soc->getHierSystemRef("system"), example(VLNV::DESIGNCONFIGURATION, "ip", "soc.sysdesigncfg"));

    // Fetched with getModel rather than getModelReadOnly because updateSystemDesign takes both as
    // objects to bring up to date.
    const auto design = handler_->getModel(example(VLNV::DESIGN, "ip", "soc.sysdesign")).dynamicCast<Design>();
    const auto configuration = handler_->getModel(example(VLNV::DESIGNCONFIGURATION, "ip", "soc.sysdesigncfg"))
        .dynamicCast<DesignConfiguration>();
    QVERIFY(design);
    QVERIFY(configuration);
    updateSystemDesign(handler_.data(), soc->getHierRef("structural"), design, configuration);

    const auto hwDesign = handler_->getModelReadOnly(example(VLNV::DESIGN, "ip", "soc.design")).dynamicCast<const Design>();
    QVERIFY(hwDesign);
    // The identifier in the HW design is the reference value; the system design's own instance and
    // the software mappings are both compared with it.
    const QSharedPointer<ComponentInstance> hwCpu = hwDesign->findComponentInstance("cpu_0");
    QVERIFY(hwCpu);
    // The size is checked first because first() must not be called on an empty list.
    QCOMPARE(design->getComponentInstances()->size(), 1);
    QCOMPARE(design->getComponentInstances()->first()->getInstanceName(), QString("cpu_0"));
    QCOMPARE(design->getComponentInstances()->first()->getUuid(), hwCpu->getUuid());

    // An empty list of software instances would pass the loop without a single comparison.
    // Collecting the names and comparing them afterwards catches that, and also a lost, added or
    // reordered instance.
    QStringList mapped;
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        QCOMPARE(instance->getMapping(), hwCpu->getUuid());
        mapped.append(instance->getInstanceName());
    }
    QCOMPARE(mapped, QStringList({"driver_0", "ticker_0"}));
    // The links between the software instances have to survive the update too: one API and one COM
    // connection.
    QCOMPARE(design->getApiConnections().size(), 1);
    QCOMPARE(design->getComConnections().size(), 1);
}

// The moc include after this macro is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_ExampleLibrary)
#include "tst_ExampleLibrary.moc"
