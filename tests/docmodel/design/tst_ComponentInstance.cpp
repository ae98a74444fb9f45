#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/design/ComponentInstance.h>

#include "support/XmlFixture.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using Change = std::function<void(ComponentInstance&)>;
Q_DECLARE_METATYPE(Change)

namespace
{
QSharedPointer<ConfigurableVLNVReference> reference()
{
    return QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0"));
}

// The vendor extensions as written, one after the other.
QString extensionsXml(const ComponentInstance& instance)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) {
        for (const auto& extension : *instance.getVendorExtensions())
        {
            extension->write(writer);
        }
    });
}

QSharedPointer<CorvenaPlaceholder> adHocEntry(const QString& port)
{
    QSharedPointer<CorvenaPlaceholder> entry(new CorvenaPlaceholder("corvena:adHocVisible"));
    entry->setAttribute("portName", port);
    entry->setAttribute("x", "1");
    entry->setAttribute("y", "2");
    return entry;
}
}

class tst_ComponentInstance : public QObject
{
    Q_OBJECT

private slots:
    void vendorData_data();
    void vendorData();
    void readsBackWhatItStores();
    void identifiers();
    void copiesAreIndependent();
    void secondGroupOfATypeIsIgnored();
};

void tst_ComponentInstance::vendorData_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a zero position removes the stored one") << Change([](ComponentInstance& i) {
        i.setPosition(QPointF(10, 20));
        i.setPosition(QPointF(0, 0));
    }) << "";
    QTest::newRow("coordinates in six significant digits") << Change([](ComponentInstance& i) {
        i.setPosition(QPointF(12.5, 1234567));
    }) << R"(<corvena:position x="12.5" y="1.23457e+06"/>)";
    QTest::newRow("setting the position moves it to the end") << Change([](ComponentInstance& i) {
        i.setPosition(QPointF(1, 1));
        i.updateBusInterfacePosition("bus", QPointF(1, 2));
        i.setPosition(QPointF(3, 3));
    }) << R"(<corvena:portPositions><corvena:portPosition busRef="bus" x="1" y="2"/></corvena:portPositions>)"
          R"(<corvena:position x="3" y="3"/>)";
    QTest::newRow("updating a bus position keeps its place") << Change([](ComponentInstance& i) {
        i.updateBusInterfacePosition("bus", QPointF(1, 1));
        i.setPosition(QPointF(5, 5));
        i.updateBusInterfacePosition("bus", QPointF(7, 8));
    }) << R"(<corvena:portPositions><corvena:portPosition busRef="bus" x="7" y="8"/></corvena:portPositions>)"
          R"(<corvena:position x="5" y="5"/>)";
    QTest::newRow("empty name and zero point change nothing") << Change([](ComponentInstance& i) {
        i.updateBusInterfacePosition("bus", QPointF(1, 1));
        i.updateBusInterfacePosition("bus", QPointF(0, 0));
        i.updateBusInterfacePosition("", QPointF(4, 4));
    }) << R"(<corvena:portPositions><corvena:portPosition busRef="bus" x="1" y="1"/></corvena:portPositions>)";
    QTest::newRow("removing the last bus position keeps the group") << Change([](ComponentInstance& i) {
        i.updateBusInterfacePosition("bus", QPointF(1, 1));
        i.removeBusInterfacePosition("bus");
    }) << "<corvena:portPositions/>";
    QTest::newRow("removing the last API position drops the group") << Change([](ComponentInstance& i) {
        i.updateApiInterfacePosition("api", QPointF(1, 1));
        i.updateComInterfacePosition("com", QPointF(2, 2));
        i.removeApiInterfacePosition("api");
    }) << R"(<corvena:comInterfacePositions><corvena:comInterfacePosition comRef="com" x="2" y="2"/>)"
          "</corvena:comInterfacePositions>";
    QTest::newRow("hiding a port removes its first entry only") << Change([](ComponentInstance& i) {
        QSharedPointer<CorvenaGroup> group(new CorvenaGroup("corvena:adHocVisibilities"));
        group->addToGroup(adHocEntry("clk"));
        group->addToGroup(adHocEntry("clk"));
        i.getVendorExtensions()->append(group);
        i.hideAdHocPort("clk");
    }) << R"(<corvena:adHocVisibilities><corvena:adHocVisible portName="clk" x="1" y="2"/>)"
          "</corvena:adHocVisibilities>";
    QTest::newRow("hiding the last port drops the group") << Change([](ComponentInstance& i) {
        i.updateAdHocPortPosition("clk", QPointF(3, 4));
        i.hideAdHocPort("clk");
    }) << "";
    QTest::newRow("imported flag without reference drops the reference") << Change([](ComponentInstance& i) {
        i.setImportRef("source");
        i.setImported(true);
    }) << "<corvena:imported/>";
    QTest::newRow("an empty import reference keeps it imported") << Change([](ComponentInstance& i) {
        i.setImportRef("");
    }) << "<corvena:imported/>";
    QTest::newRow("clearing the imported flag clears the reference") << Change([](ComponentInstance& i) {
        i.setImportRef("source");
        i.setImported(false);
    }) << "";
    QTest::newRow("the draft flag stays where it is") << Change([](ComponentInstance& i) {
        i.setDraft(true);
        i.setPosition(QPointF(1, 1));
        i.setDraft(true);
    }) << R"(<corvena:draft/><corvena:position x="1" y="1"/>)";
    QTest::newRow("an empty identifier is still stored") << Change([](ComponentInstance& i) {
        i.setUuid("");
    }) << "<corvena:uuid></corvena:uuid>";
    QTest::newRow("property values in name order") << Change([](ComponentInstance& i) {
        i.setPropertyValues({{"b", "2"}, {"A", "1"}});
    }) << R"(<corvena:propertyValues><corvena:propertyValue name="A" value="1"/>)"
          R"(<corvena:propertyValue name="b" value="2"/></corvena:propertyValues>)";
    QTest::newRow("empty property values remove the group") << Change([](ComponentInstance& i) {
        i.setPropertyValues({{"a", "1"}});
        i.setPropertyValues({});
    }) << "";
}

void tst_ComponentInstance::vendorData()
{
    QFETCH(Change, change);
    QFETCH(QString, expected);

    ComponentInstance instance("cpu0", reference());
    change(instance);
    QCOMPARE(extensionsXml(instance), expected);
}

void tst_ComponentInstance::readsBackWhatItStores()
{
    ComponentInstance instance("cpu0", reference());
    instance.setPosition(QPointF(12.5, -3));
    QCOMPARE(instance.getPosition(), QPointF(12.5, -3));

    instance.updateBusInterfacePosition("slave", QPointF(1, 2));
    instance.updateBusInterfacePosition("master", QPointF(3, 4));
    QCOMPARE(instance.getBusInterfacePositions(),
        (QMap<QString, QPointF>{{"master", QPointF(3, 4)}, {"slave", QPointF(1, 2)}}));

    instance.updateAdHocPortPosition("clk", QPointF(5, 6));
    QCOMPARE(instance.getAdHocPortPositions(), (QMap<QString, QPointF>{{"clk", QPointF(5, 6)}}));
    QCOMPARE(instance.getPortAdHocVisibilities(), (QMap<QString, bool>{{"clk", true}}));

    instance.setImportRef("other");
    QVERIFY(instance.isImported());
    QCOMPARE(instance.getImportRef(), QString("other"));
    QVERIFY(!instance.isDraft());
}

void tst_ComponentInstance::identifiers()
{
    const QRegularExpression braced("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");
    ComponentInstance first;
    ComponentInstance second;
    QVERIFY2(braced.match(first.getUuid()).hasMatch(), qPrintable(first.getUuid()));
    QCOMPARE(first.getVendorExtensions()->size(), 1);
    QCOMPARE(first.getVendorExtensions()->first()->type(), QString("corvena:uuid"));
    QVERIFY(first.getUuid() != second.getUuid());

    ComponentInstance named("cpu0", reference());
    QVERIFY(named.getUuid().isEmpty());
    QVERIFY(named.getVendorExtensions()->isEmpty());

    QCOMPARE(ComponentInstance(first).getUuid(), first.getUuid());

    ComponentInstance assigned;
    assigned = named;
    QVERIFY(braced.match(assigned.getUuid()).hasMatch());
}

void tst_ComponentInstance::copiesAreIndependent()
{
    ComponentInstance source("cpu0", reference());
    source.getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>(new ConfigurableElementValue("4", "width")));
    source.updateBusInterfacePosition("bus", QPointF(1, 1));

    ComponentInstance copy(source);
    ComponentInstance assigned;
    assigned = source;
    for (ComponentInstance* target : {&copy, &assigned})
    {
        QVERIFY(target->getComponentRef() != source.getComponentRef());
        QCOMPARE(*target->getComponentRef(), *source.getComponentRef());
        target->getComponentRef()->setName("other");
        target->getConfigurableElementValues()->clear();
        target->updateBusInterfacePosition("bus", QPointF(9, 9));
    }
    QCOMPARE(source.getComponentRef()->getName(), QString("cpu"));
    QCOMPARE(source.getConfigurableElementValues()->size(), 1);
    QCOMPARE(source.getBusInterfacePositions().value("bus"), QPointF(1, 1));
}

void tst_ComponentInstance::secondGroupOfATypeIsIgnored()
{
    ComponentInstance instance("cpu0", reference());
    instance.updateBusInterfacePosition("a", QPointF(1, 1));
    QSharedPointer<CorvenaGroup> second(new CorvenaGroup("corvena:portPositions"));
    instance.getVendorExtensions()->append(second);

    instance.updateBusInterfacePosition("b", QPointF(2, 2));
    QCOMPARE(instance.getBusInterfacePositions().keys(), QStringList({"a", "b"}));
    QVERIFY(second->getByType("corvena:portPosition").isEmpty());
}

QTEST_GUILESS_MAIN(tst_ComponentInstance)

#include "tst_ComponentInstance.moc"
