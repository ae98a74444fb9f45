#pragma once

#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>

#include <QMap>
#include <QtTest>

// Components whose names, values and descriptions hold comments, CDATA sections and processing
// instructions beside their text, as other tools and editors write them. Every XML reader takes
// such an element's text as its text and CDATA joined; the comments and instructions stay where
// they stood.
namespace MixedTexts
{
inline VLNV vlnv()
{
    return VLNV(VLNV::COMPONENT, QStringLiteral("acme"), QStringLiteral("ip"), QStringLiteral("texts"),
        QStringLiteral("1.0"));
}

// The component with the field's text as the file gives it, the other fields plain.
inline QByteArray component(const QString& field, const QByteArray& text)
{
    QMap<QString, QByteArray> texts = {{"name", "texts"}, {"port name", "clk"}, {"description", "The timer."},
        {"parameter name", "width"}, {"parameter description", "Bits."}, {"parameter value", "8"}};
    texts[field] = text;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:corvena=\"http://corvena.org/xmlns/1.0\" "
           "xsi:schemaLocation=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
           "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd\">"
           "<ipxact:vendor>acme</ipxact:vendor><ipxact:library>ip</ipxact:library>"
           "<ipxact:name>" + texts["name"] + "</ipxact:name><ipxact:version>1.0</ipxact:version>"
           "<ipxact:model><ipxact:ports><ipxact:port><ipxact:name>" + texts["port name"] + "</ipxact:name>"
           "<ipxact:wire><ipxact:direction>in</ipxact:direction></ipxact:wire></ipxact:port></ipxact:ports>"
           "</ipxact:model><ipxact:description>" + texts["description"] + "</ipxact:description>"
           "<ipxact:parameters><ipxact:parameter parameterId=\"width\" resolve=\"user\" type=\"int\">"
           "<ipxact:name>" + texts["parameter name"] + "</ipxact:name>"
           "<ipxact:description>" + texts["parameter description"] + "</ipxact:description>"
           "<ipxact:value>" + texts["parameter value"] + "</ipxact:value></ipxact:parameter></ipxact:parameters>"
           "</ipxact:component>\n";
}

inline QString valueOf(const QSharedPointer<Component>& component, const QString& field)
{
    const QSharedPointer<Parameter> parameter = component->getParameters()->value(0);
    const QSharedPointer<Port> port = component->getModel()->getPorts()->value(0);
    if (!parameter || !port)
    {
        return QStringLiteral("(missing)");
    }
    const QMap<QString, QString> values = {{"name", component->getVlnv().getName()},
        {"port name", port->name()}, {"description", component->getDescription()},
        {"parameter name", parameter->name()}, {"parameter description", parameter->description()},
        {"parameter value", parameter->getValue()}};
    return values.value(field, QStringLiteral("(no such field)"));
}

// The field, its text as the file gives it, the value read and the element as it is written.
inline void addRows()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("a comment inside a value") << "parameter value" << QByteArray("4<!-- was 8 -->2") << "42"
        << "<ipxact:value>4<!-- was 8 -->2</ipxact:value>";
    QTest::newRow("a comment before a name") << "parameter name" << QByteArray("<!-- the width -->width")
        << "width" << "<ipxact:name><!-- the width -->width</ipxact:name>";
    QTest::newRow("a CDATA section before a value's text") << "parameter value" << QByteArray("<![CDATA[1]]>6")
        << "16" << "<ipxact:value>16</ipxact:value>";
    QTest::newRow("a CDATA section inside a description") << "description"
        << QByteArray("text <![CDATA[<raw>]]> more") << "text <raw> more"
        << "<ipxact:description>text &lt;raw&gt; more</ipxact:description>";
    QTest::newRow("a comment inside a description") << "parameter description"
        << QByteArray("first <!-- note --> second") << "first  second"
        << "<ipxact:description>first <!-- note --> second</ipxact:description>";
    QTest::newRow("a processing instruction inside a description") << "parameter description"
        << QByteArray("first <?pi x?> second") << "first  second"
        << "<ipxact:description>first <?pi x?> second</ipxact:description>";
    QTest::newRow("a comment after a port's name") << "port name" << QByteArray("clk<!-- the clock -->") << "clk"
        << "<ipxact:name>clk<!-- the clock --></ipxact:name>";
    QTest::newRow("a comment inside the document's name") << "name" << QByteArray("tex<!-- t -->ts") << "texts"
        << "<ipxact:name>tex<!-- t -->ts</ipxact:name>";
    QTest::newRow("all of them in one value") << "parameter value" << QByteArray("1<!-- a --><![CDATA[2]]><?p q?>3")
        << "123" << "<ipxact:value>1<!-- a -->2<?p q?>3</ipxact:value>";
}
}
