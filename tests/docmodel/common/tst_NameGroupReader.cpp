/*
 * Checks how the name, display name and description are read from the children of an XML element
 * into an existing group. The group is filled with old values first, so the result shows for each
 * part whether it was replaced, emptied or left alone.
 */
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_NameGroupReader : public QObject
{
    Q_OBJECT

private slots:
    void parseNameGroup_data();
    void parseNameGroup();
};

void tst_NameGroupReader::parseNameGroup_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all three, untrimmed")
        << "<e><ipxact:name> n </ipxact:name><ipxact:displayName>d</ipxact:displayName>"
           "<ipxact:description>x</ipxact:description></e>"
        << QStringList{" n ", "d", "x"};
    QTest::newRow("missing ones keep what was set") << "<e><ipxact:name>n</ipxact:name></e>"
                                                    << QStringList{"n", "old d", "old x"};
    // The parts are not treated alike: without its element the name becomes empty, while the
    // display name and description keep their old values.
    QTest::newRow("missing name empties it") << "<e><ipxact:displayName>d</ipxact:displayName></e>"
                                             << QStringList{"", "d", "old x"};
    // The prefix is part of the comparison, so spirit:name counts as missing and the name is
    // emptied.
    QTest::newRow("other prefix does not count") << "<e><spirit:name>n</spirit:name></e>"
                                                 << QStringList{"", "old d", "old x"};
}

void tst_NameGroupReader::parseNameGroup()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, expected);

    QDomDocument document;
    QVERIFY(XmlParser::parse(xml.toUtf8(), document));
    QSharedPointer<NameGroup> group(new NameGroup("old n", "old d", "old x"));
    NameGroupReader().parseNameGroup(document.documentElement(), group);
    // The extra round brackets keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{group->name(), group->displayName(), group->description()}), expected);
}

QTEST_GUILESS_MAIN(tst_NameGroupReader)
#include "tst_NameGroupReader.moc"
