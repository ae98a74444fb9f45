/*
 * Checks the XML that DesignWriter produces for complete, sparse and partly null designs.
 * DesignFixtures does the reading and writing, and its describe turns XML into one line per
 * element, which the tests compare instead of raw text wherever formatting should not matter. Some
 * designs are read from XML and others are built in memory, the latter to reach states such as
 * null lists and null entries. The null cases are checked by reading the written result back.
 */
#include "DesignFixtures.h"

#include <docmodel/common/PartSelect.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>
#include <docmodel/design/PortReference.h>

#include "support/SchemaCheck.h"

#include <QtTest>

namespace
{
QSharedPointer<Design> emptyDesign()
{
    return QSharedPointer<Design>(new Design(VLNV(VLNV::DESIGN, "acme", "soc", "top", "1.0")));
}

// The lines of the written design below the element of the given name.
QStringList writtenElement(QSharedPointer<Design> design, const QString& name)
{
    QDomDocument document;
    XmlParser::parse(DesignFixtures::write(design), document);
    QStringList lines;
    // Only the first element with this name is described, and the indentation starts from nothing,
    // so expected lines are relative to that element and not to the whole document.
    DesignFixtures::describe(document.elementsByTagName(name).at(0).toElement(), QString(), lines);
    return lines;
}

// The part select sits on an external port reference, the only one of the single ad hoc
// connection, so writtenElement finds exactly this one.
QSharedPointer<Design> designWithPartSelect(const QString& left, const QString& right, const QStringList& indices)
{
    QSharedPointer<Design> design = emptyDesign();
    QSharedPointer<AdHocConnection> connection(new AdHocConnection("wire"));
    QSharedPointer<PortReference> reference(new PortReference("top_data"));
    QSharedPointer<PartSelect> partSelect(new PartSelect(left, right));
    partSelect->getIndices()->append(indices);
    reference->setPartSelect(partSelect);
    connection->getExternalPortReferences()->append(reference);
    design->getAdHocConnections()->append(connection);
    return design;
}
}

class tst_DesignWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesBackEverythingInOrder();
    void writtenDesignIsSchemaValid();
    void partSelects_data();
    void partSelects();
    void monitorInterconnectionsComeLast();
    void emptyListsAreLeftOut();
    void openStatesDoNotCrash();
};

void tst_DesignWriter::writesBackEverythingInOrder()
{
    const QByteArray first = DesignFixtures::write(DesignFixtures::read(DesignFixtures::FULL_DESIGN));
    // The source is laid out by hand, so it is compared by description. The second round below
    // compares bytes, since both texts then come from the writer.
    QCOMPARE(DesignFixtures::describe(first), DesignFixtures::describe(DesignFixtures::FULL_DESIGN));

    const QByteArray second = DesignFixtures::write(DesignFixtures::read(first));
    QCOMPARE(second, first);
}

void tst_DesignWriter::writtenDesignIsSchemaValid()
{
    SKIP_WITHOUT_SCHEMA();
    QString report;
    const QByteArray written = DesignFixtures::write(DesignFixtures::read(DesignFixtures::FULL_DESIGN));
    QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
}

// An expected line is the indentation, the element name, a blank, the attributes, a blank and the
// text. An element with neither attributes nor text therefore ends in two blanks.
void tst_DesignWriter::partSelects_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QStringList>("indices");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("range only") << "7" << "0" << QStringList()
        << QStringList({"ipxact:partSelect  ", "  ipxact:range  ", "    ipxact:left  7", "    ipxact:right  0"});
    // Without indices a range is written even if both bounds are empty, so that the part select is
    // not left without content.
    QTest::newRow("empty bounds still give a range") << "" << "" << QStringList()
        << QStringList({"ipxact:partSelect  ", "  ipxact:range  ", "    ipxact:left  ", "    ipxact:right  "});
    // One bound is enough to call for a range next to the indices, and the other is then written
    // as an empty element.
    QTest::newRow("indices before the range") << "3" << "" << QStringList({"1", "2"})
        << QStringList({"ipxact:partSelect  ", "  ipxact:indices  ", "    ipxact:index  1", "    ipxact:index  2",
               "  ipxact:range  ", "    ipxact:left  3", "    ipxact:right  "});
    // This is the one combination without a range: both bounds empty and at least one index.
    QTest::newRow("indices without bounds need no range") << "" << "" << QStringList({"0"})
        << QStringList({"ipxact:partSelect  ", "  ipxact:indices  ", "    ipxact:index  0"});
}

void tst_DesignWriter::partSelects()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QStringList, indices);
    QFETCH(QStringList, expected);

    QCOMPARE(writtenElement(designWithPartSelect(left, right, indices), "ipxact:partSelect"), expected);
}

// The monitor interconnection m stands between a and b in the source but must be written after
// both, while a and b keep their sequence.
void tst_DesignWriter::monitorInterconnectionsComeLast()
{
    const QSharedPointer<Design> design = DesignFixtures::read(R"(
        <ipxact:design>
            <ipxact:interconnections>
                <ipxact:interconnection><ipxact:name>a</ipxact:name>
                    <ipxact:activeInterface componentRef="u1" busRef="m"/>
                    <ipxact:activeInterface componentRef="u2" busRef="s"/>
                    <ipxact:activeInterface componentRef="u3" busRef="s"/>
                </ipxact:interconnection>
                <ipxact:monitorInterconnection><ipxact:name>m</ipxact:name></ipxact:monitorInterconnection>
                <ipxact:interconnection><ipxact:name>b</ipxact:name></ipxact:interconnection>
            </ipxact:interconnections>
        </ipxact:design>)");

    const QStringList lines = writtenElement(design, "ipxact:interconnections");
    QStringList names;
    for (const QString& line : lines)
    {
        // Keeps the direct children, which have exactly two blanks of indentation, the names one
        // level below and the interfaces. Leaving the first letter off "activeInterface" makes the
        // text match "monitoredActiveInterface" as well.
        if (line.startsWith("  ipxact:") || line.startsWith("    ipxact:name") || line.contains("ctiveInterface"))
        {
            names.append(line.trimmed());
        }
    }
    // Neither b nor m has an interface in the source. Each is still written with one whose
    // references are empty.
    QCOMPARE(names, QStringList({"ipxact:interconnection", "ipxact:name  a",
        "ipxact:activeInterface busRef=m componentRef=u1", "ipxact:activeInterface busRef=s componentRef=u2",
        "ipxact:activeInterface busRef=s componentRef=u3", "ipxact:interconnection", "ipxact:name  b",
        "ipxact:activeInterface busRef= componentRef=", "ipxact:monitorInterconnection", "ipxact:name  m",
        "ipxact:monitoredActiveInterface busRef= componentRef="}));
}

void tst_DesignWriter::emptyListsAreLeftOut()
{
    const QSharedPointer<Design> design = emptyDesign();
    QSharedPointer<Interconnection> interconnection(new Interconnection("c",
        QSharedPointer<ActiveInterface>(new ActiveInterface("u1", "m"))));
    design->getInterconnections()->append(interconnection);
    design->getAdHocConnections()->append(QSharedPointer<AdHocConnection>(new AdHocConnection("open")));

    const QStringList lines = DesignFixtures::describe(DesignFixtures::write(design));
    // The whole document is compared, so an empty container for instances, or for the port
    // references of "open", would appear as an extra line.
    QCOMPARE(lines, QStringList({"ipxact:design  ", "  ipxact:vendor  acme", "  ipxact:library  soc",
        "  ipxact:name  top", "  ipxact:version  1.0", "  ipxact:interconnections  ",
        "    ipxact:interconnection  ", "      ipxact:name  c", "      ipxact:activeInterface busRef=m componentRef=u1 ",
        "  ipxact:adHocConnections  ", "    ipxact:adHocConnection  ", "      ipxact:name  open"}));
}

// Puts null pointers where objects or lists are normally found, then writes the design. Surviving
// that is the main point; the checks after reading back show what the writer puts in their place.
void tst_DesignWriter::openStatesDoNotCrash()
{
    const QSharedPointer<Design> design = emptyDesign();
    design->getInterconnections()->append(QSharedPointer<Interconnection>(new Interconnection()));
    QSharedPointer<MonitorInterconnection> monitor(new MonitorInterconnection());
    monitor->setMonitoredctiveInterface(QSharedPointer<MonitorInterface>());
    monitor->setMonitorInterfaces(QSharedPointer<QList<QSharedPointer<MonitorInterface>>>());
    design->getMonitorInterconnecions()->append(monitor);
    QSharedPointer<ComponentInstance> instance(new ComponentInstance("u1", QSharedPointer<ConfigurableVLNVReference>()));
    design->getComponentInstances()->append(instance);
    // A null entry in the list is skipped, so of the two instances one is found after reading
    // back.
    design->getComponentInstances()->append(QSharedPointer<ComponentInstance>());
    QSharedPointer<AdHocConnection> connection(new AdHocConnection("wire"));
    connection->setInternalPortReferences(QSharedPointer<AdHocConnection::PortReferenceList>());
    design->getAdHocConnections()->append(connection);

    const QSharedPointer<Design> reread = DesignFixtures::read(DesignFixtures::write(design));
    QCOMPARE(reread->getComponentInstances()->size(), 1);
    // The instance had no component reference when it was written, but the one read back has an
    // object there.
    QVERIFY(reread->getComponentInstances()->first()->getComponentRef());
    QCOMPARE(reread->getInterconnections()->size(), 1);
    QVERIFY(reread->getMonitorInterconnecions()->first()->getMonitoredActiveInterface());

    // Now the lists themselves are null, not just entries in them. Writing must cope with that and
    // leave the instances container out.
    design->setComponentInstances(QSharedPointer<Design::InstanceList>());
    design->setAdHocConnections(QSharedPointer<Design::AdHocConnectionList>());
    QVERIFY(!DesignFixtures::write(design).contains("componentInstances"));
}

QTEST_GUILESS_MAIN(tst_DesignWriter)

#include "tst_DesignWriter.moc"
