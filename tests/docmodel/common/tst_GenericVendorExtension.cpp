/*
 * Checks that a vendor extension read from XML is written back with the same text, as are its
 * clones. The helpers parse a text into a document, hand its first node to the extension and
 * collect what the extension writes into a string. The extension has to keep its content without
 * the document it was read from.
 */
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QScopedPointer>
#include <QtTest>

class tst_GenericVendorExtension : public QObject
{
    Q_OBJECT

private slots:
    void writesBackAsRead_data();
    void writesBackAsRead();
    void outlivesTheParsedDocument();
    void nullNodeWritesNothing();
};

namespace
{
QString written(const VendorExtension& extension)
{
    QString text;
    QXmlStreamWriter writer(&text);
    extension.write(writer);
    writer.writeCharacters(QString()); // closes a pending empty element
    return text;
}

// The caller supplies the document, and so decides how long it outlives the returned node.
QDomNode firstChildOfRoot(QDomDocument& document, const QString& xml)
{
    // Parsing stays outside the assertion, because Q_ASSERT does not evaluate its expression in a
    // release build and the document would stay empty.
    const bool parsed = XmlParser::parse(xml.toUtf8(), document);
    Q_ASSERT(parsed);
    return document.documentElement().firstChild();
}
}

void tst_GenericVendorExtension::writesBackAsRead_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("type");

    // The inputs use double quotes and already have their attributes in the order of writing, so
    // the output can be compared with the input as it stands.
    QTest::newRow("attributes, text and nesting")
        << R"(<x:a b="1" c="two"><x:inner d="&lt;3&quot;">some &amp; text</x:inner>tail</x:a>)" << "x:a";
    QTest::newRow("namespace declarations stay on the element first")
        << R"(<y:b xmlns="urn:default" xmlns:y="urn:y" a="1"/>)" << "y:b";
    QTest::newRow("comment and instruction inside")
        << R"(<x:a><!-- note --><?tool run="1"?><x:b/></x:a>)" << "x:a";
    QTest::newRow("cdata") << R"(<x:a><![CDATA[a < b]]></x:a>)" << "x:a";
    QTest::newRow("comment as an extension") << R"(<!-- only a comment -->)" << "#comment";
}

void tst_GenericVendorExtension::writesBackAsRead()
{
    QFETCH(QString, extension);
    QFETCH(QString, type);

    QDomDocument document;
    const GenericVendorExtension generic(firstChildOfRoot(document, "<root>" + extension + "</root>"));
    QCOMPARE(generic.type(), type);
    QCOMPARE(written(generic), extension);

    const QScopedPointer<VendorExtension> clone(generic.clone());
    QCOMPARE(written(*clone), extension);
}

// The document goes first, then the extension that was cloned, and only then is the clone written.
// A clone that leaned on either would have nothing left to write.
void tst_GenericVendorExtension::outlivesTheParsedDocument()
{
    QScopedPointer<GenericVendorExtension> generic;
    {
        QDomDocument document;
        generic.reset(new GenericVendorExtension(firstChildOfRoot(document, "<r><x:a k='v'><x:b/></x:a></r>")));
    }
    QScopedPointer<VendorExtension> clone(generic->clone());
    generic.reset();
    // Single quotes in the input come back as double quotes, so this result is not compared with
    // the input text.
    QCOMPARE(written(*clone), QString(R"(<x:a k="v"><x:b/></x:a>)"));
}

void tst_GenericVendorExtension::nullNodeWritesNothing()
{
    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    const GenericVendorExtension generic{QDomNode()};
    QCOMPARE(written(generic), QString());
    QCOMPARE(generic.type(), QString());
}

QTEST_GUILESS_MAIN(tst_GenericVendorExtension)
#include "tst_GenericVendorExtension.moc"
