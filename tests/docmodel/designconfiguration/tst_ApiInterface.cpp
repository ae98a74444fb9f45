/*
 * Checks the XML form of ApiInterface, its tolerance when reading incomplete or odd input, and its
 * validity rules. The element test writes an interface, compares the text, then reads that text
 * and writes it again. The reading rows hold small fragments and state which value each falls back
 * to. The validity test runs both forms of isValid() and expects them to agree.
 */
#include <docmodel/designconfiguration/ApiInterface.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_ApiInterface : public QObject
{
    Q_OBJECT

private slots:
    void element_data();
    void element();
    void reading_data();
    void reading();
    void validity_data();
    void validity();
};

namespace
{
QString written(const ApiInterface& interface)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { interface.write(writer); });
}

ApiInterface read(const QString& xml)
{
    return ApiInterface(XmlFixture::root(XmlFixture::parse(xml)));
}
}

// Lets whole interfaces be stored as test data. The type must be default constructible and
// copyable for this.
Q_DECLARE_METATYPE(ApiInterface)

void tst_ApiInterface::element_data()
{
    QTest::addColumn<ApiInterface>("interface");
    QTest::addColumn<QString>("expected");

    // An untouched interface still writes its name, API type and direction, the first two empty
    // and the last as provider. Display name, description and position are left out.
    ApiInterface bare;
    QTest::newRow("new interface")
        << bare
        << R"(<corvena:apiInterface><ipxact:name></ipxact:name><corvena:apiType vendor="" library="" name="" version=""/><corvena:dependencyDirection>provider</corvena:dependencyDirection></corvena:apiInterface>)";

    ApiInterface full;
    full.setName("io");
    full.setDisplayName("IO");
    full.setDescription("the port");
    full.setApiType(VLNV(VLNV::APIDEFINITION, "v", "l", "n", "1"));
    full.setDependencyDirection(DEPENDENCY_REQUESTER);
    // The fraction is dropped toward zero, so -3.2 is written as -3; rounding down would give -4.
    full.setDefaultPos(QPointF(12.7, -3.2));
    QTest::newRow("every field, position cut toward zero")
        << full
        << R"(<corvena:apiInterface><ipxact:name>io</ipxact:name><ipxact:displayName>IO</ipxact:displayName><ipxact:description>the port</ipxact:description><corvena:apiType vendor="v" library="l" name="n" version="1"/><corvena:dependencyDirection>requester</corvena:dependencyDirection><corvena:position x="12" y="-3"/></corvena:apiInterface>)";
}

void tst_ApiInterface::element()
{
    QFETCH(ApiInterface, interface);
    QFETCH(QString, expected);

    QCOMPARE(written(interface), expected);
    QCOMPARE(interface.type(), QString("corvena:apiInterface"));

    const ApiInterface reread = read(expected);
    QCOMPARE(written(reread), expected);
    // The XML has only the four texts of the VLNV, so the reader itself must set the type to API
    // definition.
    QCOMPARE(reread.getApiType().getType(), VLNV::APIDEFINITION);
}

void tst_ApiInterface::reading_data()
{
    // The direction travels as int, which spares the enum a meta type declaration.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QString>("apiName");

    // The word is compared with its case, so "Requester" is not recognised and the direction falls
    // back to provider.
    QTest::newRow("unknown direction text") << "<a><corvena:dependencyDirection>Requester</corvena:dependencyDirection></a>"
                                            << int(DEPENDENCY_PROVIDER) << QPointF() << "";
    QTest::newRow("empty direction") << "<a><corvena:dependencyDirection/></a>" << int(DEPENDENCY_PROVIDER)
                                     << QPointF() << "";
    // Line breaks, tabs and blanks around the word are ignored, and a comment ahead of it does not
    // hide it.
    QTest::newRow("direction with blanks and a comment around the word")
        << "<a><corvena:dependencyDirection>\n\t<!-- uses -->requester </corvena:dependencyDirection></a>"
        << int(DEPENDENCY_REQUESTER) << QPointF() << "";
    // Reading expects whole numbers. "12.5" is not cut to 12 but gives 0, while y is still read as
    // 7, so one bad coordinate does not spoil the other.
    QTest::newRow("fraction in position") << R"(<a><corvena:position x="12.5" y="7"/></a>)"
                                          << int(DEPENDENCY_PROVIDER) << QPointF(0, 7) << "";
    // Library and version are absent, yet the name survives and the direction after it is still
    // read. Completeness is a matter for isValid(), not for reading.
    QTest::newRow("incomplete API type kept")
        << R"(<a><corvena:apiType vendor="v" name="n"/><corvena:dependencyDirection>requester</corvena:dependencyDirection></a>)"
        << int(DEPENDENCY_REQUESTER) << QPointF() << "n";
}

void tst_ApiInterface::reading()
{
    QFETCH(QString, xml);
    QFETCH(int, direction);
    QFETCH(QPointF, position);
    QFETCH(QString, apiName);

    const ApiInterface interface = read(xml);
    QCOMPARE(int(interface.getDependencyDirection()), direction);
    QCOMPARE(interface.getDefaultPos(), position);
    QCOMPARE(interface.getApiType().getName(), apiName);
}

void tst_ApiInterface::validity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<VLNV>("apiType");
    QTest::addColumn<QStringList>("expected");

    // A wholly empty API type counts as not set and is accepted; only the name is required.
    QTest::newRow("named, no type") << "io" << VLNV() << QStringList();
    QTest::newRow("valid type") << "io" << VLNV(VLNV::APIDEFINITION, "v", "l", "n", "1") << QStringList();
    // Once some of the texts are given, all four are needed, so the empty version makes the type
    // invalid.
    QTest::newRow("three of four texts")
        << "io" << VLNV(VLNV::APIDEFINITION, "v", "l", "n", "")
        << QStringList("Invalid API type set in API interface 'io'");
    QTest::newRow("no name") << "" << VLNV() << QStringList("No name specified for an API interface in component c");
}

void tst_ApiInterface::validity()
{
    QFETCH(QString, name);
    QFETCH(VLNV, apiType);
    QFETCH(QStringList, expected);

    ApiInterface interface;
    interface.setName(name);
    interface.setApiType(apiType);

    // The list starts with an entry to prove that isValid() appends and keeps earlier messages.
    QStringList errors("earlier");
    // The second argument names the owner and ends the message about the missing name.
    QCOMPARE(interface.isValid(errors, "component c"), expected.isEmpty());
    QCOMPARE(errors, QStringList("earlier") + expected);
    QCOMPARE(interface.isValid(), expected.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ApiInterface)
#include "tst_ApiInterface.moc"
