/*
 * Feeds small XML fragments through XmlParser and ComponentReader and checks the objects that come
 * out. One helper wraps a fragment in a minimal component's vendorExtensions, a second narrows the
 * result to a single COM interface, so a test states just the part it is about. The last test also
 * runs ComponentWriter, to show how pending file dependencies replace the stored ones in the text
 * and in the component. Tests share no state; each one reads its own component.
 */
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <docmodel/designconfiguration/FileDependency.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <docmodel/common/XmlParser.h>

#include <QtTest>

// Reading the component's own vendor data: the item fields and how odd texts are taken.
class tst_ComponentReader : public QObject
{
    Q_OBJECT

private slots:
    void comInterfaceFields_data();
    void comInterfaceFields();
    void flagsAreTrueOnlyForTrue();
    void otherItemsAreRead();
    void pendingDependenciesAreStoredAtEveryWrite();
};

namespace
{
// The fragment is pasted in as it is, so it must be well-formed by itself. Its prefixes are not
// declared on the root, so these tests depend on elements being found by their prefixed names.
QSharedPointer<Component> readExtensions(const QByteArray& extensions)
{
    QDomDocument document;
    XmlParser::parse("<ipxact:component><ipxact:vendor>v</ipxact:vendor><ipxact:vendorExtensions>" + extensions +
                         "</ipxact:vendorExtensions></ipxact:component>",
        document);
    return ComponentReader().createComponentFrom(document);
}

QSharedPointer<ComInterface> comInterface(const QByteArray& content)
{
    const QList<QSharedPointer<ComInterface>> interfaces = readExtensions(
        "<corvena:comInterfaces><corvena:comInterface><ipxact:name>c</ipxact:name>" + content +
        "</corvena:comInterface></corvena:comInterfaces>")->getComInterfaces();
    // value(0) gives a null pointer for an empty list, which lets the caller's QVERIFY report a
    // missing interface instead of indexing out of range.
    return interfaces.value(0);
}
}

void tst_ComponentReader::comInterfaceFields_data()
{
    QTest::addColumn<QByteArray>("content");
    // Held as int so that the enum needs no metatype registration; the test casts the getter's
    // result to match.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QString>("rate");

    QTest::newRow("no direction gives inout") << QByteArray() << int(DirectionTypes::INOUT) << QPointF() << QString();
    // A text that is present but not recognised differs from a missing element, which gives INOUT
    // in the row above.
    QTest::newRow("direction in capitals is invalid")
        << QByteArray("<corvena:comDirection>IN</corvena:comDirection>") << int(DirectionTypes::DIRECTION_INVALID)
        << QPointF() << QString();
    // The text 10.75 is not cut down to 10: it fails as a whole number and gives 0, while y still
    // reads as 4.
    QTest::newRow("a fractional x reads as 0, y on its own")
        << QByteArray("<corvena:position x=\"10.75\" y=\"4\"/>") << int(DirectionTypes::INOUT) << QPointF(0, 4)
        << QString();
    // The values 1 and 2 share the key rate, so 2 remains. The XML comment between them must
    // neither end the reading nor count as a value.
    QTest::newRow("the later value of a name wins")
        << QByteArray("<corvena:propertyValues><corvena:propertyValue name=\"rate\" value=\"1\"/><!-- c -->"
                      "<corvena:propertyValue name=\"rate\" value=\"2\"/></corvena:propertyValues>")
        << int(DirectionTypes::INOUT) << QPointF() << QStringLiteral("2");
}

void tst_ComponentReader::comInterfaceFields()
{
    QFETCH(QByteArray, content);
    QFETCH(int, direction);
    QFETCH(QPointF, position);
    QFETCH(QString, rate);

    const QSharedPointer<ComInterface> com = comInterface(content);
    QVERIFY(com);
    QCOMPARE(int(com->getDirection()), direction);
    QCOMPARE(com->getDefaultPos(), position);
    QCOMPARE(com->getPropertyValues().value(QStringLiteral("rate")), rate);
    // Rules out a container that keeps both rate entries, which the lookup above would not reveal.
    QVERIFY(com->getPropertyValues().size() <= 1);
}

void tst_ComponentReader::flagsAreTrueOnlyForTrue()
{
    const QSharedPointer<Component> component = readExtensions(
        "<corvena:properties><corvena:property name=\"a\" required=\"true\"/><corvena:property name=\"b\" "
        "required=\"True\"/><corvena:property name=\"c\" required=\"1\"/></corvena:properties>"
        "<corvena:fileDependencies><corvena:fileDependency locked=\"True\" bidirectional=\"1\" manual=\"true\"/>"
        "</corvena:fileDependencies>");

    // Items keep the order of the document, so the indexes stand for the spellings true, True and
    // 1, of which the first alone sets the flag.
    const auto properties = component->getSWProperties();
    QCOMPARE(properties->size(), 3);
    QVERIFY(properties->at(0)->isRequired());
    QVERIFY(!properties->at(1)->isRequired());
    QVERIFY(!properties->at(2)->isRequired());

    const auto dependencies = component->getFileDependencies();
    QCOMPARE(dependencies.size(), 1);
    QVERIFY(!dependencies.first()->isLocked());
    QVERIFY(!dependencies.first()->isBidirectional());
    QVERIFY(dependencies.first()->isManual());
}

void tst_ComponentReader::otherItemsAreRead()
{
    const QSharedPointer<Component> component = readExtensions(
        "<corvena:apiInterfaces><corvena:apiInterface><ipxact:name>a</ipxact:name>"
        "<corvena:dependencyDirection>Requester</corvena:dependencyDirection></corvena:apiInterface>"
        "<corvena:apiInterface><ipxact:name>b</ipxact:name><corvena:dependencyDirection>requester"
        "</corvena:dependencyDirection></corvena:apiInterface></corvena:apiInterfaces>"
        "<corvena:systemViews><corvena:systemView><ipxact:name>s</ipxact:name><x:wrap><corvena:fileSetRef>f"
        "</corvena:fileSetRef></x:wrap></corvena:systemView></corvena:systemViews><corvena:properties/>");

    QCOMPARE(component->getApiInterfaces().size(), 2);
    // Requester with a capital does not match and falls back to provider. Unlike the COM
    // direction, there is no invalid value here.
    QCOMPARE(component->getApiInterface(QStringLiteral("a"))->getDependencyDirection(), DEPENDENCY_PROVIDER);
    QCOMPARE(component->getApiInterface(QStringLiteral("b"))->getDependencyDirection(), DEPENDENCY_REQUESTER);
    // The reference sits inside a foreign x:wrap element, so it is found at a depth below the
    // direct children.
    QCOMPARE(component->findSystemView(QStringLiteral("s"))->getFileSetRefs(), QStringList{ "f" });
    QVERIFY(component->getSWProperties()->isEmpty());
    // A section that was read into the component must not stay among the generic extensions as
    // well, even when it was empty.
    for (const auto& extension : *component->getVendorExtensions())
        QVERIFY(extension->type() != QLatin1String("corvena:properties"));
}

void tst_ComponentReader::pendingDependenciesAreStoredAtEveryWrite()
{
    QSharedPointer<Component> component = readExtensions(
        "<corvena:fileDependencies><corvena:fileDependency><corvena:fileRef1>old</corvena:fileRef1>"
        "</corvena:fileDependency></corvena:fileDependencies><corvena:author>me</corvena:author>");

    QByteArray unchanged;
    QXmlStreamWriter first(&unchanged);
    ComponentWriter().writeComponent(first, component);
    // With nothing pending, the dependencies that were read are written unchanged.
    QVERIFY(unchanged.contains("<corvena:fileRef1>old</corvena:fileRef1>"));

    QSharedPointer<FileDependency> pending(new FileDependency());
    pending->setFile1(QStringLiteral("new"));
    component->setPendingFileDependencies({ pending });

    // Writing moves the pending list into the stored one but must not use it up. The second pass
    // shows that a repeated write gives the same result.
    for (int i = 0; i < 2; ++i)
    {
        QByteArray text;
        QXmlStreamWriter writer(&text);
        ComponentWriter().writeComponent(writer, component);
        QVERIFY(!text.contains("old"));
        // The dependencies came before the author in the input. Once replaced by the pending ones,
        // the group is written after it.
        QVERIFY(text.indexOf("corvena:author") < text.indexOf("<corvena:fileDependencies>"));
        // Shared pointers compare by address, so the stored entry is the pending object itself and
        // not a copy.
        QCOMPARE(component->getFileDependencies(), QList<QSharedPointer<FileDependency>>{ pending });
        QCOMPARE(component->getPendingFileDependencies().size(), 1);
    }

    // Copies share the pending objects.
    const QSharedPointer<Component> copy = component->clone().dynamicCast<Component>();
    copy->getPendingFileDependencies().first()->setFile2(QStringLiteral("changed"));
    QCOMPARE(pending->getFile2(), QStringLiteral("changed"));
}

QTEST_GUILESS_MAIN(tst_ComponentReader)
#include "tst_ComponentReader.moc"
