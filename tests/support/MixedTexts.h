#pragma once

#include <docmodel/common/ChildText.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>

#include <QMap>
#include <QRegularExpression>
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
    QMap<QString, QByteArray> texts = {{"name", "texts"}, {"port name", "clk"}, {"port display name", "Clock"},
        {"description", "The timer."}, {"parameter name", "width"}, {"parameter description", "Bits."},
        {"parameter value", "8"}, {"extension", "corvena.org"}, {"port direction", "in"}};
    texts[field] = text;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:corvena=\"http://corvena.org/xmlns/1.0\" "
           "xsi:schemaLocation=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
           "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd\">"
           "<ipxact:vendor>acme</ipxact:vendor><ipxact:library>ip</ipxact:library>"
           "<ipxact:name>" + texts["name"] + "</ipxact:name><ipxact:version>1.0</ipxact:version>"
           "<ipxact:model><ipxact:ports><ipxact:port><ipxact:name>" + texts["port name"] + "</ipxact:name>"
           "<ipxact:displayName>" + texts["port display name"] + "</ipxact:displayName>"
           "<ipxact:wire><ipxact:direction>" + texts["port direction"] + "</ipxact:direction></ipxact:wire>"
           "</ipxact:port></ipxact:ports>"
           "</ipxact:model><ipxact:description>" + texts["description"] + "</ipxact:description>"
           "<ipxact:parameters><ipxact:parameter parameterId=\"width\" resolve=\"user\" type=\"int\">"
           "<ipxact:name>" + texts["parameter name"] + "</ipxact:name>"
           "<ipxact:description>" + texts["parameter description"] + "</ipxact:description>"
           "<ipxact:value>" + texts["parameter value"] + "</ipxact:value></ipxact:parameter></ipxact:parameters>"
           "<ipxact:vendorExtensions><x:origin xmlns:x=\"urn:vendor.test:origin\">" + texts["extension"] +
           "</x:origin></ipxact:vendorExtensions></ipxact:component>\n";
}

inline QString valueOf(const QSharedPointer<Component>& component, const QString& field)
{
    const QSharedPointer<Parameter> parameter = component->getParameters()->value(0);
    const QSharedPointer<Port> port = component->getModel()->getPorts()->value(0);
    if (!parameter || !port)
    {
        return QStringLiteral("(missing)");
    }
    QString origin = QStringLiteral("(missing)");
    for (const QSharedPointer<VendorExtension>& extension : *component->getVendorExtensions())
    {
        if (const auto generic = extension.dynamicCast<GenericVendorExtension>())
        {
            origin = elementText(generic->node());
        }
    }
    const QMap<QString, QString> values = {{"name", component->getVlnv().getName()},
        {"port name", port->name()}, {"port display name", port->displayName()},
        {"description", component->getDescription()}, {"parameter name", parameter->name()},
        {"parameter description", parameter->description()}, {"parameter value", parameter->getValue()},
        {"extension", origin}, {"port direction", DirectionTypes::direction2Str(port->getDirection())}};
    return values.value(field, QStringLiteral("(no such field)"));
}

// Runs of blanks between two or three nodes of each kind inside texts, and between the nodes and
// the text's start or end: every combination of nodes, place and field, each field taking the
// blanks in turn.
inline void addBlankRows()
{
    const QVector<QPair<const char*, QStringList>> nodes = {{"two comments", {"<!--a-->", "<!--b-->"}},
        {"three comments", {"<!--a-->", "<!--b-->", "<!--c-->"}},
        {"two instructions", {"<?p a?>", "<?p b?>"}}, {"three instructions", {"<?p a?>", "<?p b?>", "<?p c?>"}},
        {"two CDATA sections", {"<![CDATA[a]]>", "<![CDATA[b]]>"}},
        {"three CDATA sections", {"<![CDATA[a]]>", "<![CDATA[b]]>", "<![CDATA[c]]>"}},
        {"a comment, an instruction and a CDATA section", {"<!--a-->", "<?p b?>", "<![CDATA[c]]>"}}};
    struct Place
    {
        const char* name;
        bool blankFirst;
        bool blankLast;
    };
    const QVector<Place> places = {{"between two texts", false, false}, {"at the start", true, false},
        {"at the end", false, true}};
    struct Field
    {
        const char* name;
        QString field;
        // The element that holds the text when it is written.
        QString start;
        QString end;
    };
    const QVector<Field> fields = {{"a port's name", "port name", "<ipxact:name>", "</ipxact:name>"},
        {"a value", "parameter value", "<ipxact:value>", "</ipxact:value>"},
        {"a description", "description", "<ipxact:description>", "</ipxact:description>"},
        {"another tool's extension", "extension", "<x:origin xmlns:x=\"urn:vendor.test:origin\">", "</x:origin>"}};
    const QVector<QPair<const char*, QString>> blanks = {{"a blank", " "}, {"a tab", "\t"},
        {"a line break and tabs", "\n\t\t"}, {"blanks, tabs and a line break", " \t\n\t "}};
    const QRegularExpression cdata(QStringLiteral("<!\\[CDATA\\[(.*?)\\]\\]>"));
    const QRegularExpression commentsAndInstructions(QStringLiteral("<!--.*?-->|<\\?.*?\\?>"));

    int turn = 0;
    for (const auto& between : nodes)
    {
        for (const Place& place : places)
        {
            for (int i = 0; i < fields.size(); ++i)
            {
                const Field& field = fields.at(i);
                const auto& blank = blanks.at((turn + i) % blanks.size());
                QString text = place.blankFirst ? blank.second : QStringLiteral("W1");
                text += between.second.join(blank.second);
                text += place.blankLast ? blank.second : QStringLiteral("W2");
                QString value = text;
                value.remove(commentsAndInstructions).replace(cdata, QStringLiteral("\\1"));
                // The model writes a CDATA section of its own fields as the text it holds.
                QString written = text;
                if (field.field != QLatin1String("extension"))
                {
                    written.replace(cdata, QStringLiteral("\\1"));
                }
                QTest::newRow(qPrintable(QStringLiteral("%1 between %2 %3 of %4")
                                             .arg(QLatin1String(blank.first), QLatin1String(between.first),
                                                 QLatin1String(place.name), QLatin1String(field.name))))
                    << field.field << text.toUtf8() << value << field.start + written + field.end;
            }
            ++turn;
        }
    }
}

// A port's direction, a word of a type whose white space the schema collapses, with blanks and
// line breaks around it, a comment or an instruction with a blank before or after it, before or
// after the word, and a CDATA section with a blank beside it: it reads as the word and is written
// as the word, a comment or instruction that stood inside its text before it, as before any text
// that was changed.
inline void addFixedWordRows()
{
    struct Shape
    {
        QString name;
        QByteArray text;
        // The element as written: a comment or instruction after the word stays there while no
        // blank follows it, as at the end of any element.
        QByteArray written;
    };
    const QByteArray word = "out";
    QVector<Shape> shapes = {{QStringLiteral("blanks before and after"), " " + word + " ", word},
        {QStringLiteral("a line break and tabs around"), "\n\t\t" + word + "\n\t", word},
        {QStringLiteral("a CDATA section with a blank after it"), "<![CDATA[" + word + "]]> ", word},
        {QStringLiteral("a blank and a CDATA section"), " <![CDATA[" + word + "]]>", word}};
    int turn = 0;
    for (const QByteArray& node : {QByteArray("<!--c-->"), QByteArray("<?p q?>")})
    {
        for (const bool beforeWord : {true, false})
        {
            for (const bool blankFirst : {true, false})
            {
                const QByteArray blank = turn++ % 2 == 0 ? " " : "\n\t";
                const QByteArray around = blankFirst ? blank + node : node + blank;
                shapes.append({QStringLiteral("%1 %2 the word, %3 %4 it")
                                   .arg(node.startsWith("<!") ? "a comment" : "an instruction",
                                       beforeWord ? "before" : "after", blank == " " ? "a blank" : "a line break",
                                       blankFirst ? "before" : "after"),
                    beforeWord ? around + word : word + around, !beforeWord && blankFirst ? word + node : node + word});
            }
        }
    }
    for (const Shape& shape : shapes)
    {
        QTest::newRow(qPrintable(QStringLiteral("a port's direction: ") + shape.name))
            << "port direction" << shape.text << QString::fromUtf8(word)
            << QString::fromUtf8("<ipxact:direction>" + shape.written + "</ipxact:direction>");
    }
}

// The text of a port's direction that the word "out" gives, in the shapes other tools and hands
// format it: the column "direction", for the component's "port direction".
inline void addDirectionShapes()
{
    QTest::addColumn<QByteArray>("direction");
    QTest::newRow("blanks around") << QByteArray(" out ");
    QTest::newRow("line breaks and tabs around") << QByteArray("\n\t\tout\n\t");
    QTest::newRow("a line break, a tab and a comment before") << QByteArray("\n\t<!--c-->out");
    QTest::newRow("an instruction and a blank after") << QByteArray("out<?p q?> ");
    QTest::newRow("a CDATA section and a blank") << QByteArray("<![CDATA[out]]> ");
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

    // Two or three nodes side by side, in each order, at the start, in the middle and at the end of
    // a text, and as all an element holds. A CDATA section is written as the text it holds.
    QTest::newRow("a comment and an instruction side by side inside a value") << "parameter value"
        << QByteArray("3<!--was 1--><?note x?>2") << "32" << "<ipxact:value>3<!--was 1--><?note x?>2</ipxact:value>";
    QTest::newRow("two comments side by side inside a description") << "description"
        << QByteArray("first<!--a--><!--b-->second") << "firstsecond"
        << "<ipxact:description>first<!--a--><!--b-->second</ipxact:description>";
    QTest::newRow("an instruction and a comment inside the document's name") << "name"
        << QByteArray("tex<?p q?><!--c-->ts") << "texts" << "<ipxact:name>tex<?p q?><!--c-->ts</ipxact:name>";
    QTest::newRow("two instructions at the start of a port's name") << "port name"
        << QByteArray("<?a 1?><?b 2?>clk") << "clk" << "<ipxact:name><?a 1?><?b 2?>clk</ipxact:name>";
    QTest::newRow("two comments at the start of a display name") << "port display name"
        << QByteArray("<!--a--><!--b-->Clock") << "Clock"
        << "<ipxact:displayName><!--a--><!--b-->Clock</ipxact:displayName>";
    QTest::newRow("a comment and an instruction in another tool's extension") << "extension"
        << QByteArray("corvena<!--a--><?b c?>.org") << "corvena.org"
        << "<x:origin xmlns:x=\"urn:vendor.test:origin\">corvena<!--a--><?b c?>.org</x:origin>";
    QTest::newRow("a comment and a CDATA section at the end of a parameter's name") << "parameter name"
        << QByteArray("wid<!--c--><![CDATA[th]]>") << "width" << "<ipxact:name>wid<!--c-->th</ipxact:name>";
    QTest::newRow("a CDATA section and a comment at the start of a value") << "parameter value"
        << QByteArray("<![CDATA[1]]><!--c-->6") << "16" << "<ipxact:value>1<!--c-->6</ipxact:value>";
    QTest::newRow("a CDATA section and an instruction at the end of a description") << "parameter description"
        << QByteArray("Bits<![CDATA[.]]><?p q?>") << "Bits." << "<ipxact:description>Bits.<?p q?></ipxact:description>";
    QTest::newRow("an instruction and a CDATA section as a value") << "parameter value"
        << QByteArray("<?p q?><![CDATA[8]]>") << "8" << "<ipxact:value><?p q?>8</ipxact:value>";
    QTest::newRow("a comment, an instruction and a CDATA section at the start of a value") << "parameter value"
        << QByteArray("<!--a--><?p q?><![CDATA[1]]>6") << "16" << "<ipxact:value><!--a--><?p q?>16</ipxact:value>";
    QTest::newRow("a CDATA section, a comment and an instruction at the end of a description") << "description"
        << QByteArray("The timer<![CDATA[.]]><!--a--><?p q?>") << "The timer."
        << "<ipxact:description>The timer.<!--a--><?p q?></ipxact:description>";
    QTest::newRow("an instruction, a CDATA section and a comment inside a port's name") << "port name"
        << QByteArray("c<?p q?><![CDATA[l]]><!--a-->k") << "clk" << "<ipxact:name>c<?p q?>l<!--a-->k</ipxact:name>";
    QTest::newRow("an instruction, a comment and a CDATA section in another tool's extension") << "extension"
        << QByteArray("<?p q?><!--a--><![CDATA[corvena]]>.org") << "corvena.org"
        << "<x:origin xmlns:x=\"urn:vendor.test:origin\"><?p q?><!--a--><![CDATA[corvena]]>.org</x:origin>";
    QTest::newRow("three comments side by side in the document's name") << "name"
        << QByteArray("te<!--a--><!--b--><!--c-->xts") << "texts"
        << "<ipxact:name>te<!--a--><!--b--><!--c-->xts</ipxact:name>";
    QTest::newRow("a comment and an instruction as all a value holds") << "parameter value"
        << QByteArray("<!--a--><?p q?>") << "" << "<ipxact:value><!--a--><?p q?></ipxact:value>";
    QTest::newRow("a comment, an instruction and a comment as all another tool's extension holds") << "extension"
        << QByteArray("<!--a--><?p q?><!--b-->") << ""
        << "<x:origin xmlns:x=\"urn:vendor.test:origin\"><!--a--><?p q?><!--b--></x:origin>";

    addBlankRows();
    addFixedWordRows();
}
}
