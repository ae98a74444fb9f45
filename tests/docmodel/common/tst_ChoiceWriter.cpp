/*
 * Checks the XML that ChoiceWriter produces and that it can be read back without loss. Snippets go
 * through ChoiceReader to get a choice, through the writer to get text, and in the round trip
 * through the reader again. The validator serves as a probe there: its messages must be the same
 * before and after saving.
 */
#include <docmodel/common/ChoiceReader.h>
#include <docmodel/common/ChoiceValidator.h>
#include <docmodel/common/ChoiceWriter.h>
#include <docmodel/common/XmlParser.h>

#include "support/TestExpressionParser.h"

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_ChoiceWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesOptionalAttributesOnlyWhenGiven();
    void roundTripKeepsMessages();
    void nullChoiceWritesNothing();
};

namespace
{
QString write(QSharedPointer<Choice> choice)
{
    QString output;
    // Formatting stays off, so the output has no line breaks or indentation and can be compared as
    // one exact string.
    QXmlStreamWriter writer(&output);
    ChoiceWriter().writeChoice(writer, choice);
    return output;
}

QSharedPointer<Choice> read(const QString& xml)
{
    QDomDocument document;
    if (!XmlParser::parse(xml.toUtf8(), document))
    {
        return QSharedPointer<Choice>();
    }
    return ChoiceReader().createChoiceFrom(document.documentElement());
}

QVector<QString> errorsOf(QSharedPointer<Choice> choice)
{
    // Starts from an empty vector on each call, so the messages of two choices can be compared
    // directly.
    QVector<QString> errors;
    ChoiceValidator(QSharedPointer<ExpressionParser>(new TestExpressionParser())).findErrorsIn(
        errors, choice, "component c");
    return errors;
}
}

void tst_ChoiceWriter::writesOptionalAttributesOnlyWhenGiven()
{
    const auto choice = read(R"(<ipxact:choice><ipxact:name>c</ipxact:name>
        <ipxact:enumeration text="three">3</ipxact:enumeration>
        <ipxact:enumeration help="h">4</ipxact:enumeration>
        <ipxact:enumeration>5</ipxact:enumeration>
        <ipxact:enumeration></ipxact:enumeration>
    </ipxact:choice>)");

    // Each attribute appears only on the entry that has it. An enumeration with an empty value is
    // still written, as a start and end tag, so the number of entries is kept.
    QCOMPARE(write(choice), QString("<ipxact:choice><ipxact:name>c</ipxact:name>"
        "<ipxact:enumeration text=\"three\">3</ipxact:enumeration>"
        "<ipxact:enumeration help=\"h\">4</ipxact:enumeration>"
        "<ipxact:enumeration>5</ipxact:enumeration>"
        "<ipxact:enumeration></ipxact:enumeration></ipxact:choice>"));

    // A default choice still gets its name element, though empty, while no enumeration element is
    // written.
    QCOMPARE(write(QSharedPointer<Choice>(new Choice())),
        QString("<ipxact:choice><ipxact:name></ipxact:name></ipxact:choice>"));
}

// What the validator finds in a choice must survive a save and a reload.
void tst_ChoiceWriter::roundTripKeepsMessages()
{
    const auto choice = read(R"(<ipxact:choice><ipxact:name> </ipxact:name>
        <ipxact:enumeration text="a &amp; b" help="&lt;help&gt;">width</ipxact:enumeration>
        <ipxact:enumeration> 2 </ipxact:enumeration>
        <ipxact:enumeration>1/0</ipxact:enumeration>
    </ipxact:choice>)");
    // The reader turns the blank name into an empty one, hence the two blanks after "choice" and
    // the empty quotes. The value " 2 " yields no message despite its blanks.
    const QVector<QString> expected = {"Invalid name set for choice  within component c",
        "Invalid value 'width' set for enumeration in choice '' within component c",
        "Invalid value '1/0' set for enumeration in choice '' within component c"};
    QCOMPARE(errorsOf(choice), expected);

    const QString written = write(choice);
    const auto reread = read(written);
    QCOMPARE(errorsOf(reread), expected);
    // The text must come back as "a & b", with the ampersand escaped once on writing and decoded
    // once on reading.
    QCOMPARE(reread->enumerations()->at(0)->getText(), QString("a & b"));
    QCOMPARE(reread->enumerations()->at(0)->getHelp(), QString("<help>"));
    QCOMPARE(reread->enumerations()->at(1)->getValue(), QString(" 2 "));
    // Writing the reread choice must reproduce the first output exactly, so repeated saving does
    // not change a file step by step.
    QCOMPARE(write(reread), written);
}

void tst_ChoiceWriter::nullChoiceWritesNothing()
{
    // A null choice must leave the stream untouched, without even an empty choice element.
    QCOMPARE(write(QSharedPointer<Choice>()), QString());
}

QTEST_GUILESS_MAIN(tst_ChoiceWriter)
#include "tst_ChoiceWriter.moc"
