#include "LibraryFixture.h"

#include <library/DocumentIO.h>
#include <library/LibraryHandler.h>

#include "support/SchemaCheck.h"

#include <docmodel/common/Document.h>

#include <QXmlStreamWriter>
#include <QtTest>

using namespace LibraryFixture;

// The example library that the project ships must scan cleanly and hold only valid documents,
// so that the first thing a user sees is a library without errors.
class tst_ExampleLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDocumentIsFoundAndValid_data();
    void everyDocumentIsFoundAndValid();
    void scanAndCheckReportNothing();
    void configurationResolvesToItsDesign();

private:
    QTemporaryDir settingsDir_;
    QScopedPointer<LibraryHandler> handler_;
    QStringList errors_;
};

void tst_ExampleLibrary::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
    const QString examples = QFINDTESTDATA("../../examples");
    QVERIFY2(!examples.isEmpty(), "the example library was not found");
    setActiveLocations({QDir(examples).absolutePath()});
    handler_.reset(new LibraryHandler);
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_.append(m); });
    handler_->rescanLibrary();
}

void tst_ExampleLibrary::everyDocumentIsFoundAndValid_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("name");

    QTest::newRow("bus definition") << int(VLNV::BUSDEFINITION) << "interface" << "simple_bus";
    QTest::newRow("abstraction definition") << int(VLNV::ABSTRACTIONDEFINITION) << "interface" << "simple_bus.absDef";
    QTest::newRow("catalog") << int(VLNV::CATALOG) << "catalog" << "examples";
    QTest::newRow("bus master") << int(VLNV::COMPONENT) << "ip" << "cpu";
    QTest::newRow("bus slave with registers") << int(VLNV::COMPONENT) << "ip" << "timer";
    QTest::newRow("hierarchical component") << int(VLNV::COMPONENT) << "ip" << "soc";
    QTest::newRow("design") << int(VLNV::DESIGN) << "ip" << "soc.design";
    QTest::newRow("design configuration") << int(VLNV::DESIGNCONFIGURATION) << "ip" << "soc.designcfg";
}

void tst_ExampleLibrary::everyDocumentIsFoundAndValid()
{
    QFETCH(int, type);
    QFETCH(QString, library);
    QFETCH(QString, name);

    const VLNV vlnv(VLNV::IPXactType(type), "corvena.org", library, name, "1.0");
    QVERIFY(handler_->contains(vlnv));
    QCOMPARE(int(handler_->getDocumentType(vlnv)), type);
    const QSharedPointer<const Document> document = handler_->getModelReadOnly(vlnv);
    QVERIFY(document);
    QVERIFY(handler_->isValid(vlnv));

    if (SchemaCheck::isAvailable())
    {
        QByteArray written;
        QXmlStreamWriter writer(&written);
        QVERIFY(DocumentIO::write(writer, document->clone()));
        QString report;
        QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
    }
}

void tst_ExampleLibrary::scanAndCheckReportNothing()
{
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
}

void tst_ExampleLibrary::configurationResolvesToItsDesign()
{
    const VLNV configuration(VLNV::DESIGNCONFIGURATION, "corvena.org", "ip", "soc.designcfg", "1.0");
    QCOMPARE(handler_->getDesignVLNV(configuration), VLNV(VLNV::DESIGN, "corvena.org", "ip", "soc.design", "1.0"));
}

QTEST_MAIN(tst_ExampleLibrary)
#include "tst_ExampleLibrary.moc"
