/*
 * Parses small XML snippets and checks what ChoiceReader makes of them. The name is normalised
 * while enumeration values keep their white space, and children are recognised by their full
 * prefixed tag. Missing content gives an empty choice instead of a null one.
 */
#include <docmodel/common/ChoiceReader.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_ChoiceReader : public QObject
{
    Q_OBJECT

private slots:
    void readsNameAndEnumerations();
    void name_data();
    void name();
    void missingContent();
};

namespace
{
QSharedPointer<Choice> read(const QString& xml)
{
    QDomDocument document;
    if (!XmlParser::parse(xml.toUtf8(), document))
    {
        // A null choice here means that the snippet itself did not parse, as opposed to a choice
        // without content.
        return QSharedPointer<Choice>();
    }
    return ChoiceReader().createChoiceFrom(document.documentElement());
}
}

void tst_ChoiceReader::readsNameAndEnumerations()
{
    const auto choice = read(R"(<ipxact:choice>
        <ipxact:name>speed</ipxact:name>
        <!-- the allowed values -->
        <ipxact:enumeration text="slow" help="the safe one"> 1</ipxact:enumeration>
        <ipxact:enumeration>2</ipxact:enumeration>
        <ipxact:other>3</ipxact:other>
        <x:enumeration>4</x:enumeration>
    </ipxact:choice>)");
    // QVERIFY leaves the test function on failure, so the lines below never dereference a null
    // choice.
    QVERIFY(choice);

    QCOMPARE(choice->name(), QString("speed"));
    // Only the two ipxact:enumeration children count. The comment, ipxact:other and the
    // enumeration with the prefix x are passed over.
    QCOMPARE(choice->enumerations()->size(), 2);
    const auto first = choice->enumerations()->at(0);
    // The leading blank survives, which matters because Choice compares values as exact text.
    QCOMPARE(first->getValue(), QString(" 1"));
    QCOMPARE(first->getText(), QString("slow"));
    QCOMPARE(first->getHelp(), QString("the safe one"));
    const auto second = choice->enumerations()->at(1);
    QCOMPARE(second->getValue(), QString("2"));
    QCOMPARE(second->getText(), QString());
    QCOMPARE(second->getHelp(), QString());
}

void tst_ChoiceReader::name_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");

    // Outer blanks are dropped and each inner run becomes a single underscore, so "  my   choice "
    // is read as "my_choice".
    QTest::newRow("white space collapsed to underscores")
        << "<ipxact:choice><ipxact:name>  my   choice </ipxact:name></ipxact:choice>" << "my_choice";
    // With a repeated name element the last one decides, so the result is b. A lookup of the first
    // child by name would return a.
    QTest::newRow("later name wins")
        << "<ipxact:choice><ipxact:name>a</ipxact:name><ipxact:name>b</ipxact:name></ipxact:choice>"
        << "b";
    QTest::newRow("empty name element")
        << "<ipxact:choice><ipxact:name/></ipxact:choice>" << "";
    QTest::newRow("other prefix is no name")
        << "<ipxact:choice><spirit:name>a</spirit:name></ipxact:choice>" << "";
}

void tst_ChoiceReader::name()
{
    QFETCH(QString, xml);
    QFETCH(QString, name);

    QCOMPARE(read(xml)->name(), name);
}

void tst_ChoiceReader::missingContent()
{
    const auto empty = read("<ipxact:choice/>");
    QCOMPARE(empty->name(), QString());
    QVERIFY(empty->enumerations()->isEmpty());

    // Even a null node yields a usable choice object with an empty list, so callers need no null
    // check on the result.
    const auto fromNull = ChoiceReader().createChoiceFrom(QDomNode());
    QVERIFY(fromNull);
    QVERIFY(fromNull->enumerations()->isEmpty());

    const auto blankValue = read(R"(<ipxact:choice><ipxact:enumeration text="t"/></ipxact:choice>)");
    QCOMPARE(blankValue->enumerations()->first()->getValue(), QString());
}

QTEST_GUILESS_MAIN(tst_ChoiceReader)
#include "tst_ChoiceReader.moc"
