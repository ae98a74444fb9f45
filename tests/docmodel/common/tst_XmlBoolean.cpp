/*
 * Checks which texts XmlBoolean takes as true, as false or as neither. Each row is put into a
 * small document as the content of an element and as its attribute, and the text itself, the
 * element and the attribute must then all give the same answers. An absent element or attribute
 * counts as not stated.
 */
#include <docmodel/common/XmlBoolean.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

// A boolean's text as a schema-aware reader reads it, from a text, an element and an attribute.
class tst_XmlBoolean : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWordsOfTheSchemasBoolean_data();
    void readsTheWordsOfTheSchemasBoolean();
};

void tst_XmlBoolean::readsTheWordsOfTheSchemasBoolean_data()
{
    QTest::addColumn<QString>("text");
    // "1" true, "0" false, "-" neither.
    QTest::addColumn<QChar>("stated");

    QTest::newRow("true") << "true" << QChar('1');
    QTest::newRow("1") << "1" << QChar('1');
    QTest::newRow("false") << "false" << QChar('0');
    QTest::newRow("0") << "0" << QChar('0');
    QTest::newRow("blanks, tabs and line breaks around") << " \t1\n" << QChar('1');
    QTest::newRow("carriage returns around") << "\rfalse\r\n" << QChar('0');
    QTest::newRow("capitals") << "True" << QChar('-');
    QTest::newRow("another word") << "yes" << QChar('-');
    QTest::newRow("another number") << "2" << QChar('-');
    QTest::newRow("a blank inside") << "tr ue" << QChar('-');
    QTest::newRow("two words") << "1 0" << QChar('-');
    QTest::newRow("empty") << "" << QChar('-');
    QTest::newRow("blanks only") << "  " << QChar('-');
}

void tst_XmlBoolean::readsTheWordsOfTheSchemasBoolean()
{
    QFETCH(QString, text);
    QFETCH(QChar, stated);

    QString escaped = text.toHtmlEscaped();
    // A parser turns a literal tab or line break in an attribute value into a space; character
    // references bring the row's own characters through.
    escaped.replace('\r', "&#13;").replace('\t', "&#9;").replace('\n', "&#10;");
    QDomDocument document;
    QVERIFY(XmlParser::parse(("<r flag=\"" + escaped + "\">" + escaped + "</r>").toUtf8(), document));
    const QDomElement element = document.documentElement();

    for (const XmlBoolean& value :
        {XmlBoolean::fromText(text), XmlBoolean::of(element), XmlBoolean::of(element, QStringLiteral("flag"))})
    {
        QCOMPARE(value.isTrue(), stated == '1');
        QCOMPARE(value.isFalse(), stated == '0');
        QCOMPARE(value.isStated(), stated != '-');
        // The argument is what an unstated value falls back to: for "yes", toBool(true) is true
        // and toBool(false) is false. A stated value ignores it.
        QCOMPARE(value.toBool(true), stated != '0');
        QCOMPARE(value.toBool(false), stated == '1');
    }
    // The element has no child element, so this hands over a null element.
    QVERIFY(!XmlBoolean::of(element.firstChildElement()).isStated());
    QVERIFY(!XmlBoolean::of(element, QStringLiteral("missing")).isStated());
}

QTEST_GUILESS_MAIN(tst_XmlBoolean)
#include "tst_XmlBoolean.moc"
