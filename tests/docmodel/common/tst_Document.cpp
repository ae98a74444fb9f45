/*
 * Exercises the part that document kinds share, through the minimal kind from FrameDocument:
 * defaults, namespaces, comments, the product attributes, version and licence, copying and
 * assignment. Version, licence and product attributes are stored as entries in the vendor
 * extension list, so several tests check that list's size and order beside the getters. The copy
 * tests change one side afterwards to show that nothing is shared.
 */
#include "FrameDocument.h"

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/GenericVendorExtension.h>

#include <QtTest>

class tst_Document : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentDefaults();
    void nameSpacesKeepTheFirstUri();
    void topCommentsFromText();
    void attributeRecord();
    void versionAndLicense();
    void versionOfAnotherClassIsPassedOver();
    void attributeTexts_data();
    void attributeTexts();
    void copyIsDeep();
    void assignmentKeepsTheLists();
};

namespace
{
using Kind = FrameDocument::Kind;

// Gives the text of a single extension, without a surrounding document.
QString written(const VendorExtension& extension)
{
    QString text;
    QXmlStreamWriter writer(&text);
    extension.write(writer);
    // Writes no text but completes a tag that is still open: after writeEmptyElement,
    // QXmlStreamWriter holds back the closing "/>" until the next write.
    writer.writeCharacters(QString());
    return text;
}

// Fills the identifier, both lists and two settings kept in the vendor extensions, so that a copy
// has something to lose in each of these places.
QSharedPointer<Kind> filledDocument()
{
    QSharedPointer<Kind> document(new Kind());
    document->setVlnv(VLNV(VLNV::DESIGN, "v", "l", "n", "1"));
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setValue("8");
    parameter->setVectorLeft("7");
    document->getParameters()->append(parameter);
    QSharedPointer<Assertion> assertion(new Assertion());
    assertion->setAssert("1");
    document->getAssertions()->append(assertion);
    document->setVersion("1.0");
    document->setFirmness(CorvenaAttribute::TEMPLATE);
    return document;
}
}

void tst_Document::newDocumentDefaults()
{
    const Kind document;
    QCOMPARE(document.getVlnv().getType(), VLNV::INVALID);
    QVERIFY(document.getParameters() && document.getAssertions());
    QVERIFY(!document.hasParameters());
    // The comparison includes the order of the declarations; ipxact stands at index 1, which the
    // namespace test relies on.
    QCOMPARE(document.getXmlNameSpaces(), (QVector<QPair<QString, QString>>{
        {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
        {"ipxact", "http://www.accellera.org/XMLSchema/IPXACT/1685-2014"},
        {"corvena", "http://corvena.org/xmlns/1.0"}}));

    // Without an attribute record the getters give these defaults while the matching has methods
    // answer false, so a default can be told from a stored value.
    QCOMPARE(document.getHierarchy(), CorvenaAttribute::FLAT);
    QCOMPARE(document.getFirmness(), CorvenaAttribute::MUTABLE);
    QCOMPARE(document.getImplementation(), CorvenaAttribute::HW);
    QVERIFY(!document.hasProductHierarchy() && !document.hasFirmness() && !document.hasImplementation());
    QVERIFY(!document.hasCorvenaAttributes());
    QCOMPARE(document.getVersion(), QString());
    QCOMPARE(document.getDependentDirs(), QStringList());
}

void tst_Document::nameSpacesKeepTheFirstUri()
{
    Kind document;
    // A prefix that is already declared keeps its URI and the count stays at 3.
    document.addXmlNameSpace("ipxact", "urn:other");
    QCOMPARE(document.getXmlNameSpaces().size(), 3);
    QCOMPARE(document.getXmlNameSpaces().at(1).second, QString("http://www.accellera.org/XMLSchema/IPXACT/1685-2014"));
    // Prefixes are compared with regard to case, so this counts as a new one and is appended.
    document.addXmlNameSpace("IPXACT", "urn:upper");
    QCOMPARE(document.getXmlNameSpaces().size(), 4);
    QCOMPARE(document.getXmlNameSpaces().last(), qMakePair(QString("IPXACT"), QString("urn:upper")));
}

void tst_Document::topCommentsFromText()
{
    Kind document;
    // The text is split at line breaks and the empty line in the middle is kept, giving three
    // entries.
    document.setTopComments("first\n\nthird");
    QCOMPARE(document.getTopComments(), (QStringList{"first", "", "third"}));
}

void tst_Document::attributeRecord()
{
    Kind document;
    document.setFirmness(CorvenaAttribute::FIXED);
    QVERIFY(document.hasCorvenaAttributes());
    QVERIFY(document.hasFirmness());
    QVERIFY(!document.hasProductHierarchy());
    // Once a record exists, a hierarchy that was not set reads as HIERARCHY_COUNT and no longer as
    // the FLAT of a document without a record.
    QCOMPARE(document.getHierarchy(), CorvenaAttribute::HIERARCHY_COUNT);
    QCOMPARE(int(CorvenaAttribute::HIERARCHY_COUNT), 6);

    // The second setter extends the existing record instead of adding another. Implementation is
    // written before firmness although it was set later, so the output does not follow the order
    // of the calls.
    document.setImplementation(CorvenaAttribute::SW);
    QCOMPARE(document.getVendorExtensions()->size(), 1);
    QCOMPARE(written(*document.getVendorExtensions()->first()),
        QString("<corvena:cvn_attributes><corvena:cvn_implementation>SW</corvena:cvn_implementation>"
                "<corvena:cvn_firmness>Fixed</corvena:cvn_firmness></corvena:cvn_attributes>"));
}

void tst_Document::versionAndLicense()
{
    Kind document;
    // Repeated calls leave a single version entry that holds the last text.
    document.setVersion("");
    document.setVersion("1");
    document.setVersion("2");
    QCOMPARE(document.getVendorExtensions()->size(), 1);
    QCOMPARE(document.getVersion(), QString("2"));

    // Places two licences around an unrelated entry; the getter answers with the first, "A".
    document.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:license", "A")));
    document.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:other", "x")));
    document.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:license", "B")));
    QCOMPARE(document.getLicense(), QString("A"));

    // An empty licence removes both licence entries. Of the four entries (version, A, other, B)
    // two remain.
    document.setLicense("");
    QCOMPARE(document.getLicense(), QString());
    QCOMPARE(document.getVendorExtensions()->size(), 2);

    // With no licence left to change, the new one is appended at the end.
    document.setLicense("C");
    QCOMPARE(document.getVendorExtensions()->last()->type(), QString("corvena:license"));
    QCOMPARE(document.getLicense(), QString("C"));
}

void tst_Document::versionOfAnotherClassIsPassedOver()
{
    Kind document;
    // This entry has the type name of a version but is of another class. The lookup must therefore
    // check the class too, and setVersion has to add an entry of its own.
    document.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaPlaceholder("corvena:version")));
    QCOMPARE(document.getVersion(), QString());
    document.setVersion("3");
    QCOMPARE(document.getVersion(), QString("3"));
    // A null entry at the front must be stepped over by the lookups for the version and for the
    // attribute record.
    document.getVendorExtensions()->prepend(QSharedPointer<VendorExtension>());
    QCOMPARE(document.getVersion(), QString("3"));
    QVERIFY(!document.hasCorvenaAttributes());
}

void tst_Document::attributeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hierarchy");

    QTest::newRow("any case") << "soc" << int(CorvenaAttribute::SOC);
    // Case is ignored but blanks are not trimmed here. Trimming happens when a file is read, where
    // "Board " does count as BOARD.
    QTest::newRow("trailing blank") << "Board " << int(CorvenaAttribute::HIERARCHY_COUNT);
    QTest::newRow("last value") << "ip" << int(CorvenaAttribute::IP);
    QTest::newRow("empty") << "" << int(CorvenaAttribute::HIERARCHY_COUNT);
}

void tst_Document::attributeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, hierarchy);

    QCOMPARE(int(CorvenaAttribute::hierarchyFrom(text)), hierarchy);
    QCOMPARE(CorvenaAttribute::hierarchyToString(CorvenaAttribute::HIERARCHY_COUNT), QString());
    // The text "SYS" differs from the enumerator's name, so the conversion is checked in both
    // directions.
    QCOMPARE(CorvenaAttribute::implementationToString(CorvenaAttribute::SYSTEM), QString("SYS"));
    QCOMPARE(int(CorvenaAttribute::implementationFrom("sys")), int(CorvenaAttribute::SYSTEM));
    QCOMPARE(int(CorvenaAttribute::firmnessFrom("Fixed")), int(CorvenaAttribute::FIXED));
    QCOMPARE(CorvenaAttribute::firmnessToString(CorvenaAttribute::TEMPLATE), QString("Template"));
}

void tst_Document::copyIsDeep()
{
    const auto source = filledDocument();
    const auto copy = source->clone();

    QCOMPARE(FrameDocument::describe(copy), FrameDocument::describe(source));
    // Equal descriptions alone would also hold for shared objects, so the pointers are compared as
    // well.
    QVERIFY(copy->getParameters()->first() != source->getParameters()->first());
    QVERIFY(copy->getAssertions()->first() != source->getAssertions()->first());

    // Changes each kind of content in the copy: a parameter's value and vector, an assertion, and
    // the two settings in the vendor extensions. The appended parameter tests the list itself.
    copy->getParameters()->first()->setValue("16");
    copy->getParameters()->first()->setVectorLeft("15");
    copy->getAssertions()->first()->setAssert("0");
    copy->setVersion("2.0");
    copy->setFirmness(CorvenaAttribute::FIXED);
    copy->getParameters()->append(QSharedPointer<Parameter>(new Parameter()));

    QCOMPARE(source->getParameters()->size(), 1);
    QCOMPARE(source->getParameters()->first()->getValue(), QString("8"));
    QCOMPARE(source->getParameters()->first()->getVectorLeft(), QString("7"));
    QCOMPARE(source->getAssertions()->first()->getAssert(), QString("1"));
    QCOMPARE(source->getVersion(), QString("1.0"));
    QCOMPARE(source->getFirmness(), CorvenaAttribute::TEMPLATE);
}

void tst_Document::assignmentKeepsTheLists()
{
    const auto source = filledDocument();
    Kind target;
    // The target starts with content of its own so that assignment has to replace it; the single
    // parameter counted at the end shows that this one is gone.
    target.getParameters()->append(QSharedPointer<Parameter>(new Parameter()));
    target.addXmlNameSpace("old", "urn:old");
    // Keeps the three list pointers, since assignment must refill these lists and not exchange
    // them.
    const auto parameters = target.getParameters();
    const auto assertions = target.getAssertions();
    const auto extensions = target.getVendorExtensions();

    target = *source;
    QCOMPARE(target.getParameters(), parameters);
    QCOMPARE(target.getAssertions(), assertions);
    QCOMPARE(target.getVendorExtensions(), extensions);
    // describe takes a shared pointer, and target lives on the stack, where a shared pointer must
    // not delete it. Hence the description is made from a heap copy.
    QCOMPARE(FrameDocument::describe(QSharedPointer<Kind>(new Kind(target))), FrameDocument::describe(source));
    QVERIFY(parameters->first() != source->getParameters()->first());
    parameters->first()->setValue("changed");
    QCOMPARE(source->getParameters()->first()->getValue(), QString("8"));

    // Self-assignment must not clear the list it is about to copy from.
    target = target;
    QCOMPARE(parameters->size(), 1);
}

QTEST_GUILESS_MAIN(tst_Document)
#include "tst_Document.moc"
