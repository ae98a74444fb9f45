#include <docmodel/common/FileBuilderReader.h>
#include <docmodel/common/FileBuilderWriter.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_FileBuilderWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void builtBuilders_data();
    void builtBuilders();
};

namespace
{
QSharedPointer<FileBuilder> read(const QString& xml)
{
    QDomDocument document;
    if (!XmlParser::parse(xml.toUtf8(), document))
    {
        return QSharedPointer<FileBuilder>();
    }
    return FileBuilderReader().createDefaultFileBuilderFrom(document.documentElement());
}

QString write(QSharedPointer<FileBuilder> builder)
{
    QString output;
    QXmlStreamWriter writer(&output);
    FileBuilderWriter().writeDefaultFileBuilder(writer, builder);
    return output;
}
}

void tst_FileBuilderWriter::roundTrip_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("written");

    QTest::newRow("IP-XACT type, every text")
        << "<ipxact:defaultFileBuilder><ipxact:fileType>vhdlSource</ipxact:fileType>"
           "<ipxact:command>vcom</ipxact:command><ipxact:flags>-93</ipxact:flags>"
           "<ipxact:replaceDefaultFlags>1</ipxact:replaceDefaultFlags>"
           "<ipxact:vendorExtensions><x:a k=\"v\">t</x:a></ipxact:vendorExtensions>"
           "</ipxact:defaultFileBuilder>"
        << "<ipxact:defaultFileBuilder><ipxact:fileType>vhdlSource</ipxact:fileType>"
           "<ipxact:command>vcom</ipxact:command><ipxact:flags>-93</ipxact:flags>"
           "<ipxact:replaceDefaultFlags>1</ipxact:replaceDefaultFlags>"
           "<ipxact:vendorExtensions><x:a k=\"v\">t</x:a></ipxact:vendorExtensions>"
           "</ipxact:defaultFileBuilder>";
    QTest::newRow("user type, no command: none written")
        << "<ipxact:defaultFileBuilder><ipxact:fileType user=\"tclScript\">user</ipxact:fileType>"
           "</ipxact:defaultFileBuilder>"
        << "<ipxact:defaultFileBuilder><ipxact:fileType user=\"tclScript\">user</ipxact:fileType>"
           "</ipxact:defaultFileBuilder>";
    QTest::newRow("an empty command stated stays")
        << "<ipxact:defaultFileBuilder><ipxact:fileType>SDC</ipxact:fileType>"
           "<ipxact:command/></ipxact:defaultFileBuilder>"
        << "<ipxact:defaultFileBuilder><ipxact:fileType>SDC</ipxact:fileType>"
           "<ipxact:command></ipxact:command></ipxact:defaultFileBuilder>";
    QTest::newRow("user without attribute")
        << "<ipxact:defaultFileBuilder><ipxact:fileType>user</ipxact:fileType>"
           "<ipxact:command>tclsh</ipxact:command></ipxact:defaultFileBuilder>"
        << "<ipxact:defaultFileBuilder><ipxact:fileType user=\"\"></ipxact:fileType>"
           "<ipxact:command>tclsh</ipxact:command></ipxact:defaultFileBuilder>";
    QTest::newRow("unlisted name")
        << "<ipxact:defaultFileBuilder><ipxact:fileType>pythonSource</ipxact:fileType>"
           "<ipxact:replaceDefaultFlags>0</ipxact:replaceDefaultFlags></ipxact:defaultFileBuilder>"
        << "<ipxact:defaultFileBuilder><ipxact:fileType user=\"pythonSource\">user</ipxact:fileType>"
           "<ipxact:replaceDefaultFlags>0</ipxact:replaceDefaultFlags></ipxact:defaultFileBuilder>";
}

void tst_FileBuilderWriter::roundTrip()
{
    QFETCH(QString, xml);
    QFETCH(QString, written);

    const QString first = write(read(xml));
    QCOMPARE(first, written);
    QCOMPARE(write(read(first)), written);
}

void tst_FileBuilderWriter::builtBuilders_data()
{
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("written");

    QTest::newRow("empty builder")
        << "" << ""
        << "<ipxact:defaultFileBuilder><ipxact:fileType user=\"\"></ipxact:fileType>"
           "</ipxact:defaultFileBuilder>";
    QTest::newRow("flags without replacement")
        << "SDC" << "-x"
        << "<ipxact:defaultFileBuilder><ipxact:fileType>SDC</ipxact:fileType>"
           "<ipxact:flags>-x</ipxact:flags></ipxact:defaultFileBuilder>";
}

void tst_FileBuilderWriter::builtBuilders()
{
    QFETCH(QString, fileType);
    QFETCH(QString, flags);
    QFETCH(QString, written);

    QSharedPointer<FileBuilder> builder(new FileBuilder(fileType));
    builder->setFlags(flags);
    QCOMPARE(write(builder), written);
}

QTEST_GUILESS_MAIN(tst_FileBuilderWriter)
#include "tst_FileBuilderWriter.moc"
