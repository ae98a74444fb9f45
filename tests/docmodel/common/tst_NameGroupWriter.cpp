/*
 * Checks the XML written for a name, display name and description. A group is built from three
 * texts and written straight into a string, with no document start, so the result holds nothing
 * but the elements.
 */
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/NameGroupWriter.h>

#include <QtTest>

class tst_NameGroupWriter : public QObject
{
    Q_OBJECT

private slots:
    void writeNameGroup_data();
    void writeNameGroup();
};

void tst_NameGroupWriter::writeNameGroup_data()
{
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<QString>("xml");

    // An empty name still gives its element, with separate start and end tags, while an empty
    // display name or description gives none.
    QTest::newRow("empty name still written") << QStringList{"", "", ""} << "<ipxact:name></ipxact:name>";
    QTest::newRow("all three in order") << QStringList{"n", "d", "x"}
        << "<ipxact:name>n</ipxact:name><ipxact:displayName>d</ipxact:displayName>"
           "<ipxact:description>x</ipxact:description>";
    QTest::newRow("description without display name") << QStringList{"n", "", "x"}
        << "<ipxact:name>n</ipxact:name><ipxact:description>x</ipxact:description>";
}

void tst_NameGroupWriter::writeNameGroup()
{
    QFETCH(QStringList, group);
    QFETCH(QString, xml);

    QString text;
    QXmlStreamWriter writer(&text);
    // The texts go into the group in the order name, display name, description, which is also the
    // order of the elements.
    NameGroupWriter().writeNameGroup(writer, QSharedPointer<NameGroup>(new NameGroup(group[0], group[1], group[2])));
    QCOMPARE(text, xml);
}

QTEST_GUILESS_MAIN(tst_NameGroupWriter)
#include "tst_NameGroupWriter.moc"
