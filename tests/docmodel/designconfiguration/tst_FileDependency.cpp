/*
 * Checks how FileDependency is written to and read from its XML element, and how it behaves when
 * reversed and cloned. The tests compare whole elements as text, so a change in child order or in
 * the spelling of a flag makes them fail. The status is kept apart from this: it lives only in the
 * object and never reaches the XML.
 */
#include <docmodel/designconfiguration/FileDependency.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_FileDependency : public QObject
{
    Q_OBJECT

private slots:
    void element();
    void flags_data();
    void flags();
    void reverseAndCopy();
};

namespace
{
QString written(const FileDependency& dependency)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { dependency.write(writer); });
}
}

void tst_FileDependency::element()
{
    FileDependency empty;
    QCOMPARE(written(empty),
        QString(R"(<corvena:fileDependency manual="false" bidirectional="false" locked="false"><corvena:fileRef1></corvena:fileRef1><corvena:fileRef2></corvena:fileRef2><ipxact:description></ipxact:description></corvena:fileDependency>)"));
    QCOMPARE(empty.type(), QString("corvena:fileDependency"));

    FileDependency dependency;
    dependency.setFile1("a.c");
    dependency.setFile2("b.h");
    dependency.setDescription("include");
    dependency.setManual(true);
    dependency.setLocked(true);
    // The status does not show up in the expected text, so the object read back below starts as
    // STATUS_UNCHANGED.
    dependency.setStatus(FileDependency::STATUS_ADDED);
    const QString expected = R"(<corvena:fileDependency manual="true" bidirectional="false" locked="true"><corvena:fileRef1>a.c</corvena:fileRef1><corvena:fileRef2>b.h</corvena:fileRef2><ipxact:description>include</ipxact:description></corvena:fileDependency>)";
    QCOMPARE(written(dependency), expected);

    const FileDependency reread(XmlFixture::root(XmlFixture::parse(expected)));
    QCOMPARE(written(reread), expected);
    QCOMPARE(reread.getStatus(), FileDependency::STATUS_UNCHANGED);
}

void tst_FileDependency::flags_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("set");

    QTest::newRow("true") << "true" << true;
    // Only the lower-case word sets a flag; "True" and "1" count as false. Blanks around the word
    // are ignored.
    QTest::newRow("capital T") << "True" << false;
    QTest::newRow("digit") << "1" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("blanks around the word") << " true\t" << true;
}

void tst_FileDependency::flags()
{
    QFETCH(QString, value);
    QFETCH(bool, set);

    // One arg() call replaces every %1, so all three flags get the same value.
    const QString xml = QString(R"(<d locked="%1" bidirectional="%1" manual="%1"/>)").arg(value);
    const FileDependency dependency(XmlFixture::root(XmlFixture::parse(xml)));
    QCOMPARE(dependency.isLocked(), set);
    QCOMPARE(dependency.isBidirectional(), set);
    QCOMPARE(dependency.isManual(), set);
}

void tst_FileDependency::reverseAndCopy()
{
    FileDependency dependency;
    dependency.setFile1("a.c");
    dependency.setFile2("b.h");
    dependency.setDescription("include");
    dependency.setStatus(FileDependency::STATUS_REMOVED);
    const QString before = written(dependency);

    dependency.reverse();
    QCOMPARE(dependency.getFile1(), QString("b.h"));
    QCOMPARE(dependency.getFile2(), QString("a.c"));
    QCOMPARE(dependency.getDescription(), QString("include"));
    // Reversing twice must give back the same element, which shows that nothing but the two file
    // names is swapped.
    dependency.reverse();
    QCOMPARE(written(dependency), before);

    QObject parent;
    dependency.setParent(&parent);
    // The clone takes over the status but not the parent, so the scoped pointer is its sole owner.
    const QScopedPointer<FileDependency> clone(dependency.clone());
    QCOMPARE(clone->getStatus(), FileDependency::STATUS_REMOVED);
    QVERIFY(!clone->parent());
    // parent is declared after dependency and is destroyed first. A QObject deletes its children,
    // so a dependency still attached would be deleted although it lives on the stack.
    dependency.setParent(nullptr);
}

QTEST_GUILESS_MAIN(tst_FileDependency)
#include "tst_FileDependency.moc"
