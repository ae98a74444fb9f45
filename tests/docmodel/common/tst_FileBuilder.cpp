#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/FileTypes.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_FileBuilder : public QObject
{
    Q_OBJECT

private slots:
    void setFileType_data();
    void setFileType();
    void everyIpXactNameIsKept();
    void copyAndAssignment();
};

void tst_FileBuilder::setFileType_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("userFileType");

    QTest::newRow("IP-XACT name") << "vhdlSource" << "vhdlSource" << "";
    QTest::newRow("last IP-XACT name") << "unknown" << "unknown" << "";
    QTest::newRow("own type") << "pythonSource" << "user" << "pythonSource";
    QTest::newRow("IP-XACT name in other case") << "VhdlSource" << "user" << "VhdlSource";
    QTest::newRow("IP-XACT name with blank") << "vhdlSource " << "user" << "vhdlSource ";
    QTest::newRow("the word user") << "user" << "user" << "user";
    QTest::newRow("empty") << "" << "" << "";
}

void tst_FileBuilder::setFileType()
{
    QFETCH(QString, given);
    QFETCH(QString, fileType);
    QFETCH(QString, userFileType);

    FileBuilder builder("earlier");
    builder.setFileType(given);
    QCOMPARE(builder.getFileType(), fileType);
    QCOMPARE(builder.getUserFileType(), userFileType);
    QCOMPARE(FileBuilder(given).getFileType(), fileType);

    if (!given.isEmpty())
    {
        QVERIFY(builder.hasFileType(given));
    }
    QCOMPARE(builder.hasFileType("user"), fileType == "user");
    QVERIFY(!builder.hasFileType("cSource"));
}

void tst_FileBuilder::everyIpXactNameIsKept()
{
    QCOMPARE(FileTypes::FILE_TYPE_COUNT, 33);
    for (const char* name : FileTypes::FILE_TYPE_NAMES)
    {
        QVERIFY2(FileTypes::isIpXactFileType(name), name);
        QCOMPARE(FileBuilder(name).getFileType(), QString(name));
    }
    QCOMPARE(QString(FileTypes::FILE_TYPE_NAMES[0]), QString("asmSource"));
    QCOMPARE(QString(FileTypes::FILE_TYPE_NAMES[31]), QString("SDC"));
    QVERIFY(!FileTypes::isIpXactFileType("sdc"));
    QVERIFY(!FileTypes::isIpXactFileType("user"));
    QVERIFY(!FileTypes::isIpXactFileType(""));
}

void tst_FileBuilder::copyAndAssignment()
{
    QDomDocument document;
    QVERIFY(XmlParser::parse("<x:tool/>", document));

    FileBuilder source("makefile");
    source.setCommand("make");
    source.setFlags("-j");
    source.setReplaceDefaultFlags("1");
    source.getVendorExtensions()->append(QSharedPointer<VendorExtension>(
        new GenericVendorExtension(document.documentElement())));

    const FileBuilder copy(source);
    FileBuilder assigned("cSource");
    assigned = source;
    for (const FileBuilder* builder : QList<const FileBuilder*>({&copy, &assigned}))
    {
        QCOMPARE(builder->getFileType(), QString("user"));
        QCOMPARE(builder->getUserFileType(), QString("makefile"));
        QCOMPARE(builder->getCommand(), QString("make"));
        QCOMPARE(builder->getFlags(), QString("-j"));
        QCOMPARE(builder->getReplaceDefaultFlags(), QString("1"));
        QCOMPARE(builder->getVendorExtensions()->size(), 1);
        QVERIFY(builder->getVendorExtensions()->first() != source.getVendorExtensions()->first());
    }

    assigned = assigned;
    QCOMPARE(assigned.getVendorExtensions()->size(), 1);
    QCOMPARE(assigned.getUserFileType(), QString("makefile"));
}

QTEST_GUILESS_MAIN(tst_FileBuilder)
#include "tst_FileBuilder.moc"
