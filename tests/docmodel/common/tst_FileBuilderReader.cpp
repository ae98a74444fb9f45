#include <docmodel/common/FileBuilderReader.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_FileBuilderReader : public QObject
{
    Q_OBJECT

private slots:
    void fileType_data();
    void fileType();
    void buildTexts();
    void vendorExtensions();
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
}

void tst_FileBuilderReader::fileType_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("userFileType");

    QTest::newRow("IP-XACT name") << "<ipxact:fileType>vhdlSource</ipxact:fileType>"
                                  << "vhdlSource" << "";
    QTest::newRow("user type") << "<ipxact:fileType user=\"tclScript\">user</ipxact:fileType>"
                               << "user" << "tclScript";
    QTest::newRow("user without attribute") << "<ipxact:fileType>user</ipxact:fileType>"
                                            << "" << "";
    QTest::newRow("user attribute on IP-XACT name")
        << "<ipxact:fileType user=\"tclScript\">cSource</ipxact:fileType>" << "cSource" << "";
    QTest::newRow("unlisted name becomes user type")
        << "<ipxact:fileType>pythonSource</ipxact:fileType>" << "user" << "pythonSource";
    QTest::newRow("letter case")
        << "<ipxact:fileType>VHDLSOURCE</ipxact:fileType>" << "user" << "VHDLSOURCE";
    QTest::newRow("missing") << "" << "" << "";
}

void tst_FileBuilderReader::fileType()
{
    QFETCH(QString, element);
    QFETCH(QString, fileType);
    QFETCH(QString, userFileType);

    const auto builder = read("<ipxact:defaultFileBuilder>" + element + "</ipxact:defaultFileBuilder>");
    QCOMPARE(builder->getFileType(), fileType);
    QCOMPARE(builder->getUserFileType(), userFileType);
}

void tst_FileBuilderReader::buildTexts()
{
    const auto builder = read(R"(<ipxact:defaultFileBuilder>
        <ipxact:fileType>verilogSource</ipxact:fileType>
        <ipxact:command>vlog</ipxact:command>
        <ipxact:flags> -sv </ipxact:flags>
        <ipxact:replaceDefaultFlags>1</ipxact:replaceDefaultFlags>
    </ipxact:defaultFileBuilder>)");
    QCOMPARE(builder->getCommand(), QString("vlog"));
    QCOMPARE(builder->getFlags(), QString(" -sv "));
    QCOMPARE(builder->getReplaceDefaultFlags(), QString("1"));

    const auto bare = read("<ipxact:defaultFileBuilder/>");
    QCOMPARE(bare->getCommand(), QString());
    QCOMPARE(bare->getFlags(), QString());
    QCOMPARE(bare->getReplaceDefaultFlags(), QString());
    QVERIFY(bare->getVendorExtensions()->isEmpty());
}

void tst_FileBuilderReader::vendorExtensions()
{
    const auto builder = read(R"(<ipxact:defaultFileBuilder>
        <ipxact:fileType>cSource</ipxact:fileType>
        <ipxact:vendorExtensions><x:a/><y:b k="1"/></ipxact:vendorExtensions>
    </ipxact:defaultFileBuilder>)");
    QCOMPARE(builder->getVendorExtensions()->size(), 2);
    QCOMPARE(builder->getVendorExtensions()->at(0)->type(), QString("x:a"));
    QCOMPARE(builder->getVendorExtensions()->at(1)->type(), QString("y:b"));
}

QTEST_GUILESS_MAIN(tst_FileBuilderReader)
#include "tst_FileBuilderReader.moc"
