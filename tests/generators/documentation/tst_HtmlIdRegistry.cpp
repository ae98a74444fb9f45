/*
 * Checks how wanted texts become HTML ids and how a registry hands them out. The legalize test
 * calls the static function alone, while the others build their own registry and follow its state:
 * which ids are taken, and which id a link shares with its anchor. Qt Test runs a slot ending in
 * _data first, then the slot it is named after once per row.
 */
#include <generators/documentation/HtmlIdRegistry.h>

#include <QtTest>

class tst_HtmlIdRegistry : public QObject
{
    Q_OBJECT

private slots:
    void legalize_data();
    void legalize();
    void repeatedAnchorsGetACounter_data();
    void repeatedAnchorsGetACounter();
    void linkBeforeAnchorMeetsTheFirstAnchor();
};

void tst_HtmlIdRegistry::legalize_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("id");
    QTest::newRow("legal stays") << "v:l:n:1.0.port.clk-2_x" << "v:l:n:1.0.port.clk-2_x";
    QTest::newRow("blank and slash") << "map 1/a" << "map_1_a";
    QTest::newRow("leading digit") << "1st" << "x1st";
    // The slash turns into an underscore, giving ".._v", and the x goes in front because the
    // result would still begin with a dot.
    QTest::newRow("leading dot") << "../v" << "x.._v";
    QTest::newRow("quote and angle") << "a\"<b>" << "a__b_";
    QTest::newRow("not ascii") << QString::fromUtf8("m\xc3\xa4p") << "m_p";
    QTest::newRow("empty") << "" << "x";
}

void tst_HtmlIdRegistry::legalize()
{
    QFETCH(QString, wanted);
    QFETCH(QString, id);
    QCOMPARE(HtmlIdRegistry::legalize(wanted), id);
}

void tst_HtmlIdRegistry::repeatedAnchorsGetACounter_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("same name") << QStringList{"r", "r", "r"} << QStringList{"r", "r-2", "r-3"};
    QTest::newRow("other letter case") << QStringList{"A", "a"} << QStringList{"A", "a-2"};
    QTest::newRow("same after legalizing") << QStringList{"a b", "a_b"} << QStringList{"a_b", "a_b-2"};
    // The second "r" would become "r-2", but that id is taken by the first text, so the counter
    // moves on to 3.
    QTest::newRow("counter taken by a name") << QStringList{"r-2", "r", "r"} << QStringList{"r-2", "r", "r-3"};
}

void tst_HtmlIdRegistry::repeatedAnchorsGetACounter()
{
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, ids);
    // One registry serves the whole row, since an id depends on the texts defined before it.
    HtmlIdRegistry registry;
    QStringList defined;
    for (const QString& text : wanted)
    {
        defined.append(registry.defineId(text));
    }
    QCOMPARE(defined, ids);
}

void tst_HtmlIdRegistry::linkBeforeAnchorMeetsTheFirstAnchor()
{
    HtmlIdRegistry registry;
    const QString link = registry.linkId("v:l:Top:1.0");
    QCOMPARE(registry.linkId("V:L:TOP:1.0"), link);
    QCOMPARE(registry.defineId("v:l:top:1.0"), link);
    // A second anchor of the same name must differ from the first, while links keep pointing at
    // the first.
    QVERIFY(registry.defineId("v:l:top:1.0") != link);
    QCOMPARE(registry.linkId("v:l:top:1.0"), link);

    registry.clear();
    // After the clear no earlier anchor counts, so the text comes back without a counter.
    QCOMPARE(registry.defineId("v:l:Top:1.0"), QStringLiteral("v:l:Top:1.0"));
}

QTEST_MAIN(tst_HtmlIdRegistry)
#include "tst_HtmlIdRegistry.moc"
