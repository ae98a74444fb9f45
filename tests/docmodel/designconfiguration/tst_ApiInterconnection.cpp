/*
 * Checks how API and COM connections, plain and hierarchical, are written as XML and read back,
 * and how they sort and return their interfaces. Rows of the element tests hold a function that
 * builds a connection and returns its XML, which lets one test serve different classes. The
 * expected text is then read into the matching class and written again, so reader and writer must
 * agree. Further tests cover missing ends, unusual input and the independence of copies.
 */
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/HierApiInterconnection.h>
#include <docmodel/designconfiguration/HierComInterconnection.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_ApiInterconnection : public QObject
{
    Q_OBJECT

private slots:
    void element_data();
    void element();
    void setInterfaceDecidesByClass();
    void endInterfaceWhenMissing();
    void readingEnds_data();
    void readingEnds();
    void hierarchicalElement_data();
    void hierarchicalElement();
    void hierarchicalCopies();
    void offPageMarkWithBlanksReadsAsTheWord();
};

namespace
{
// Works for each connection class here because they share the form of write(); the fixture
// supplies the stream writer.
template <typename T>
QString written(const T& connection)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { connection.write(writer); });
}

// Needs a class that can be constructed from a DOM element; the fixture parses the text and hands
// over its root.
template <typename T>
T read(const QString& xml)
{
    return T(XmlFixture::root(XmlFixture::parse(xml)));
}

// Returned as the base type, so a connection can tell an instance end from a top end only by the
// object's class at run time.
QSharedPointer<HierInterface> active(const QString& instance, const QString& interface)
{
    return QSharedPointer<HierInterface>(new ActiveInterface(instance, interface));
}

// A plain HierInterface stands for an interface of the top component and carries no instance name.
QSharedPointer<HierInterface> top(const QString& interface)
{
    return QSharedPointer<HierInterface>(new HierInterface(interface));
}

using Write = std::function<QString()>;
}

// Needed for a QVariant to hold the function between the data slot and QFETCH; it must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Write)

void tst_ApiInterconnection::element_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("expected");

    QTest::newRow("API, both instance ends, imported")
        << Write([] {
               return written(ApiInterconnection("c1", "C1", "calls", active("app", "io"), active("drv", "io"), true));
           })
        << R"(<corvena:apiConnection><ipxact:name>c1</ipxact:name><ipxact:displayName>C1</ipxact:displayName><ipxact:description>calls</ipxact:description><corvena:activeApiInterface componentRef="app" apiRef="io"/><corvena:activeApiInterface componentRef="drv" apiRef="io"/><corvena:imported/></corvena:apiConnection>)";
    // The top end becomes a hierApiInterface element with no componentRef. The empty display name
    // and description are left out, as is the imported mark, which is off unless passed.
    QTest::newRow("API to the top component")
        << Write([] { return written(ApiInterconnection("c2", "", "", active("app", "io"), top("ext"))); })
        << R"(<corvena:apiConnection><ipxact:name>c2</ipxact:name><corvena:activeApiInterface componentRef="app" apiRef="io"/><corvena:hierApiInterface apiRef="ext"/></corvena:apiConnection>)";
    // Both ends are still written, as instance interfaces with empty attributes, so the element
    // keeps its two ends.
    QTest::newRow("API without any end: empty attributes")
        << Write([] { return written(ApiInterconnection()); })
        << R"(<corvena:apiConnection><ipxact:name></ipxact:name><corvena:activeApiInterface componentRef="" apiRef=""/><corvena:activeApiInterface componentRef="" apiRef=""/></corvena:apiConnection>)";
    // The COM class uses the same layout, but its element names and the comRef attribute differ.
    QTest::newRow("COM, names of its own")
        << Write([] { return written(ComInterconnection("m", "", "", active("a", "tx"), top("rx"))); })
        << R"(<corvena:comConnection><ipxact:name>m</ipxact:name><corvena:activeComInterface componentRef="a" comRef="tx"/><corvena:hierComInterface comRef="rx"/></corvena:comConnection>)";
}

void tst_ApiInterconnection::element()
{
    QFETCH(Write, write);
    QFETCH(QString, expected);

    QCOMPARE(write(), expected);
    // The element name in the expected text decides which class reads it back.
    if (expected.startsWith("<corvena:api"))
    {
        QCOMPARE(written(read<ApiInterconnection>(expected)), expected);
    }
    else
    {
        QCOMPARE(written(read<ComInterconnection>(expected)), expected);
    }
}

void tst_ApiInterconnection::setInterfaceDecidesByClass()
{
    // A top interface given first still goes to the hierarchical list.
    ApiInterconnection connection("c", "", "", top("ext"), active("app", "io"));
    // The constructor was given the top interface as the start, yet the instance interface is
    // returned as the start and the top one as the end.
    QCOMPARE(connection.getStartInterface()->getComponentReference(), QString("app"));
    QCOMPARE(connection.getHierInterfaces()->size(), 1);
    QVERIFY(connection.getActiveInterfaces()->isEmpty());
    QCOMPARE(connection.getEndInterface()->getBusReference(), QString("ext"));

    // With the start taken, drv becomes the other instance end and is now returned as the end in
    // place of ext. A further instance interface replaces it, so the list holds only drv2 and the
    // start remains app.
    connection.setInterface(active("drv", "io"));
    connection.setInterface(active("drv2", "io"));
    QCOMPARE(connection.getActiveInterfaces()->size(), 1);
    QCOMPARE(connection.getEndInterface().dynamicCast<ActiveInterface>()->getComponentReference(), QString("drv2"));
    QCOMPARE(connection.getStartInterface()->getComponentReference(), QString("app"));
}

void tst_ApiInterconnection::endInterfaceWhenMissing()
{
    ComInterconnection connection;
    connection.setInterface(active("a", "tx"));
    // A missing end yields an empty ActiveInterface rather than null, so callers can use the
    // result directly.
    const auto end = connection.getEndInterface();
    QVERIFY(end.dynamicCast<ActiveInterface>());
    QVERIFY(end->getBusReference().isEmpty());
    QVERIFY(connection.getActiveInterfaces()->isEmpty());
    QVERIFY(connection.getEndInterface() != end);
}

void tst_ApiInterconnection::readingEnds_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("imported");

    // The first match in document order becomes the start and the last the end, so b is passed
    // over. The third one lies inside another element, which shows that the search is not limited
    // to direct children.
    QTest::newRow("three instance ends: first and last")
        << R"(<corvena:apiConnection><corvena:activeApiInterface componentRef="a" apiRef="1"/>
              <corvena:activeApiInterface componentRef="b" apiRef="2"/><x:y><corvena:activeApiInterface componentRef="c" apiRef="3"/></x:y>
              </corvena:apiConnection>)"
        << "a" << "3" << false;
    // The element's text "no" has no effect; its presence sets the flag. With a single interface
    // the end is the empty one, hence the empty reference.
    QTest::newRow("imported by presence alone")
        << R"(<corvena:apiConnection><corvena:activeApiInterface componentRef="a"/><corvena:imported>no</corvena:imported></corvena:apiConnection>)"
        << "a" << "" << true;
    // The reader does not insist on the element name. It takes the interface found inside, while
    // interfaceRef supplies no end, so the end reference is empty.
    QTest::newRow("hierarchical dependency read as a plain connection")
        << R"(<corvena:hierApiDependency interfaceRef="ext"><corvena:activeApiInterface componentRef="a" apiRef="1"/></corvena:hierApiDependency>)"
        << "a" << "" << false;
}

void tst_ApiInterconnection::readingEnds()
{
    QFETCH(QString, xml);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, imported);

    const auto connection = read<ApiInterconnection>(xml);
    QCOMPARE(connection.getStartInterface()->getComponentReference(), start);
    QCOMPARE(connection.getEndInterface()->getBusReference(), end);
    QCOMPARE(connection.isImported(), imported);
}

void tst_ApiInterconnection::hierarchicalElement_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("expected");

    const QSharedPointer<ActiveInterface> interface(new ActiveInterface("app", "io"));
    // The captured pointer keeps the interface alive after the data slot has returned, and the
    // connection receives a copy of its own. Coordinates are written as whole numbers with the
    // fraction cut: 12.7 becomes 12 and 3.9 becomes 3. Unlike a plain connection, this element
    // includes the display name and description even when they are empty.
    QTest::newRow("API dependency with route")
        << Write([interface] {
               HierApiInterconnection connection("d", "", "", "ext", QSharedPointer<ActiveInterface>(new ActiveInterface(*interface)),
                   QPointF(12.7, 30.2), QVector2D(-1, 0), {QPointF(1, 2), QPointF(3.9, 4)});
               connection.setOffPage(true);
               return written(connection);
           })
        << R"(<corvena:hierApiDependency interfaceRef="ext"><ipxact:name>d</ipxact:name><ipxact:displayName></ipxact:displayName><ipxact:description></ipxact:description><corvena:activeApiInterface componentRef="app" apiRef="io"/><corvena:position x="12" y="30"/><corvena:direction x="-1" y="0"/><corvena:route corvena:offPage="true"><corvena:position x="1" y="2"/><corvena:position x="3" y="4"/></corvena:route></corvena:hierApiDependency>)";
    // The mark is an attribute of the route element. Without route points that element is absent,
    // so the mark is lost and reads back as false.
    QTest::newRow("COM connection without route: off-page mark not written")
        << Write([] {
               HierComInterconnection connection;
               connection.setOffPage(true);
               return written(connection);
           })
        << R"(<corvena:hierComConnection interfaceRef=""><ipxact:name></ipxact:name><ipxact:displayName></ipxact:displayName><ipxact:description></ipxact:description><corvena:activeComInterface componentRef="" comRef=""/><corvena:position x="0" y="0"/><corvena:direction x="0" y="0"/></corvena:hierComConnection>)";
}

void tst_ApiInterconnection::hierarchicalElement()
{
    QFETCH(Write, write);
    QFETCH(QString, expected);

    QCOMPARE(write(), expected);
    if (expected.startsWith("<corvena:hierApi"))
    {
        // The expected text already holds whole numbers, so reading and writing again loses
        // nothing more.
        const auto reread = read<HierApiInterconnection>(expected);
        QCOMPARE(written(reread), expected);
        QCOMPARE(reread.getTopInterfaceRef(), QString("ext"));
        QCOMPARE(reread.getRoute().size(), 2);
        QVERIFY(reread.isOffPage());
    }
    else
    {
        const auto reread = read<HierComInterconnection>(expected);
        QCOMPARE(written(reread), expected);
        QVERIFY(!reread.isOffPage());
    }
}

void tst_ApiInterconnection::hierarchicalCopies()
{
    HierComInterconnection original("h", "", "", "ext", QSharedPointer<ActiveInterface>(new ActiveInterface("a", "tx")),
        QPointF(5, 6), QVector2D(1, 0), {QPointF(1, 1)});
    // clone() returns a raw pointer that the caller owns; the scoped pointer deletes it.
    const QScopedPointer<HierComInterconnection> clone(original.clone());
    QCOMPARE(clone->getPosition(), QPointF(5, 6));
    QCOMPARE(clone->getDirection(), QVector2D(1, 0));
    // Equal XML covers the fields not compared one by one, such as the name, the interface and the
    // route.
    QCOMPARE(written(*clone), written(original));

    // A new route in the clone must not reach the original.
    clone->setRoute({QPointF(9, 9)});
    QCOMPARE(original.getRoute(), QList<QPointF>({QPointF(1, 1)}));

    // With a null interface the constructor drops the route it is given, but writing still works
    // and puts out an interface element with empty references.
    HierComInterconnection noInterface("n", "", "", "ext", QSharedPointer<ActiveInterface>(), QPointF(), QVector2D(),
        {QPointF(1, 1)});
    QVERIFY(noInterface.getRoute().isEmpty());
    QVERIFY(written(noInterface).contains(R"(componentRef="" comRef="")"));
}

void tst_ApiInterconnection::offPageMarkWithBlanksReadsAsTheWord()
{
    // The blanks around the word are part of the attribute value, so the reader has to ignore them
    // before comparing with "true".
    const auto connection = read<HierApiInterconnection>(R"(<corvena:hierApiDependency interfaceRef="ext">)"
        R"(<corvena:activeApiInterface componentRef="a" apiRef="1"/><corvena:route corvena:offPage=" true ">)"
        R"(<corvena:position x="1" y="2"/></corvena:route></corvena:hierApiDependency>)");
    QVERIFY(connection.isOffPage());
    QCOMPARE(connection.getRoute(), QList<QPointF>({QPointF(1, 2)}));
}

QTEST_GUILESS_MAIN(tst_ApiInterconnection)
#include "tst_ApiInterconnection.moc"
