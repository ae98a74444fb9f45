/*
 * Checks which messages the field and enumerated value validators report, and that validate()
 * agrees by returning true just when the list is empty. Field content is given as XML and becomes
 * a Field through field() and FieldReader, so the rows also depend on how the reader treats
 * missing or odd elements; states that are awkward to reach that way are set on the object.
 * Message lists are compared whole, which makes wording, number and order part of the contract.
 * The validators come from the one fixture_ member that the tests share, while each test makes its
 * own target.
 */
#include "ValidatorFixture.h"

#include <docmodel/component/FieldReader.h>

#include <QtTest>

class tst_FieldValidator : public QObject
{
    Q_OBJECT

private slots:
    void findErrorsIn_data();
    void findErrorsIn();

    void blankNameIsInvalid();
    void unsetWriteValueConstraintIsInvalid();
    void duplicateParametersAreReported();

    void enumeratedValue_data();
    void enumeratedValue();

private:
    // Takes the inside of a field element. Nothing is filled in for content that leaves elements
    // out, so a row without a name element tests an empty name.
    static QSharedPointer<Field> field(const QByteArray& content)
    {
        const QByteArray fieldXml = "<ipxact:field>" + content + "</ipxact:field>";
        const QDomDocument document = MemoryTestXml::parse(MemoryTestXml::document("ipxact:register", fieldXml));
        return FieldReader().createFieldFrom(MemoryTestXml::firstElement(document, "ipxact:field"));
    }

    // It lives as long as the test object, so the same validators judge row after row and must not
    // carry anything over from one to the next.
    ValidatorFixture fixture_;
};

void tst_FieldValidator::findErrorsIn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<QString>>("messages");

    const QByteArray position = "<ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>4</ipxact:bitWidth>";
    // Starts from a field with valid name, offset and width, so a message can only come from the
    // part that is added.
    auto named = [&](const QByteArray& more) { return "<ipxact:name>f</ipxact:name>" + position + more; };
    // Cannot build on position, because the resets go between offset and width here, the order in
    // which the writer puts them.
    auto withResets = [](const QByteArray& resets) {
        return "<ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:resets>" + resets +
               "</ipxact:resets><ipxact:bitWidth>4</ipxact:bitWidth>";
    };
    // An empty usage leaves the attribute out altogether, which reads as the unset usage and not
    // as an unknown one.
    auto enumerated = [](const QByteArray& name, const QByteArray& value, const QByteArray& usage = QByteArray()) {
        return "<ipxact:enumeratedValue" + (usage.isEmpty() ? QByteArray() : " usage=\"" + usage + "\"") +
               "><ipxact:name>" + name + "</ipxact:name><ipxact:value>" + value + "</ipxact:value></ipxact:enumeratedValue>";
    };

    QTest::newRow("valid") << named("") << QVector<QString>();
    // The two blanks before "within" are meant: the empty name stands between them. Other expected
    // texts with an empty name or value have the same gap.
    QTest::newRow("empty name")
        << QByteArray(position) << QVector<QString>{"Invalid name specified for  within register r"};

    const QString presence = "Invalid isPresent value specified for f within register r. Value should evaluate to 0 or 1.";
    // Presence is evaluated before it is judged: 2-1 gives 1 and passes. The rows below give 2, -1
    // and no number at all, and share one message.
    QTest::newRow("presence 1") << named("<ipxact:isPresent>2-1</ipxact:isPresent>") << QVector<QString>();
    QTest::newRow("presence 2") << named("<ipxact:isPresent>2</ipxact:isPresent>") << QVector<QString>{presence};
    QTest::newRow("presence -1") << named("<ipxact:isPresent>-1</ipxact:isPresent>") << QVector<QString>{presence};
    QTest::newRow("presence no number") << named("<ipxact:isPresent>a+</ipxact:isPresent>") << QVector<QString>{presence};

    // Both values lie just outside their range: offset 0 is accepted in the rows above, and width
    // 1 in the tests further down.
    QTest::newRow("negative offset, zero width")
        << QByteArray("<ipxact:name>f</ipxact:name><ipxact:bitOffset>-1</ipxact:bitOffset><ipxact:bitWidth>0</ipxact:bitWidth>")
        << QVector<QString>{"Invalid bit offset set for field f within register r",
                            "Invalid bit width set for field f within register r"};
    // Missing text is not taken as 0. If it were, the offset would pass, since 0 is a valid
    // offset.
    QTest::newRow("missing offset and width")
        << QByteArray("<ipxact:name>f</ipxact:name>")
        << QVector<QString>{"Invalid bit offset set for field f within register r",
                            "Invalid bit width set for field f within register r"};

    // The literals carry their width and base: 4'b1010 is 10 and 4'hF is 15.
    QTest::newRow("reset written as sized literals")
        << withResets("<ipxact:reset><ipxact:value>4'b1010</ipxact:value><ipxact:mask>4'hF</ipxact:mask></ipxact:reset>")
        << QVector<QString>();
    // A value need not have the form of a plain bit literal as long as it evaluates to a fitting
    // number; 4'd9 gives 9.
    QTest::newRow("reset whose value matches only once evaluated")
        << withResets("<ipxact:reset><ipxact:value>4'd9</ipxact:value><ipxact:mask>'hF</ipxact:mask></ipxact:reset>")
        << QVector<QString>();
    // -3 is a number but a negative one, and a is no number. Value and mask are judged apart, so
    // one bad reset can give two messages.
    QTest::newRow("reset that is no bit value")
        << withResets("<ipxact:reset><ipxact:value>-3</ipxact:value><ipxact:mask>a</ipxact:mask></ipxact:reset>")
        << QVector<QString>{"Invalid reset value set for field f within register r",
                            "Invalid reset mask set for field f within register r"};
    // A reset needs a value even if its mask is good. The next row shows that the reverse does not
    // hold: the mask may be left out.
    QTest::newRow("mask without value")
        << withResets("<ipxact:reset><ipxact:mask>1</ipxact:mask></ipxact:reset>")
        << QVector<QString>{"Invalid reset value set for field f within register r"};
    QTest::newRow("value without mask")
        << withResets("<ipxact:reset><ipxact:value>1</ipxact:value></ipxact:reset>") << QVector<QString>();
    // The first reset is good and the other two are bad. Looking at just the first would find
    // nothing, and reporting per reset would give the same message twice.
    QTest::newRow("every reset is judged, one message for all")
        << withResets("<ipxact:reset><ipxact:value>1</ipxact:value></ipxact:reset>"
                      "<ipxact:reset resetTypeRef=\"SOFT\"><ipxact:value>x</ipxact:value></ipxact:reset>"
                      "<ipxact:reset resetTypeRef=\"HARD\"><ipxact:value>y</ipxact:value></ipxact:reset>")
        << QVector<QString>{"Invalid reset value set for field f within register r"};

    // The bounds are compared as numbers. As text, "10" sorts before "2" and this row would
    // wrongly pass.
    QTest::newRow("minimum above maximum")
        << named("<ipxact:writeValueConstraint><ipxact:minimum>10</ipxact:minimum><ipxact:maximum>2</ipxact:maximum></ipxact:writeValueConstraint>")
        << QVector<QString>{"Maximum value must be greater than or equal to the minimum value in write value constraint set for field f within register r"};
    // The reader makes this a minimum and maximum with both bounds empty. Each empty bound gets
    // its message, and no comparison of the two is reported on top.
    QTest::newRow("empty write value constraint")
        << named("<ipxact:writeValueConstraint/>")
        << QVector<QString>{"Invalid minimum value set for write value constraint in field f within register r",
                            "Invalid maximum value set for write value constraint in field f within register r"};
    // Equal bounds are allowed and leave the single value 2.
    QTest::newRow("bounds in order") << named("<ipxact:writeValueConstraint><ipxact:minimum>2</ipxact:minimum><ipxact:maximum>2</ipxact:maximum></ipxact:writeValueConstraint>")
                                     << QVector<QString>();

    QTest::newRow("reserved 1") << named("<ipxact:reserved>1</ipxact:reserved>") << QVector<QString>();
    QTest::newRow("reserved 2")
        << named("<ipxact:reserved>2</ipxact:reserved>") << QVector<QString>{"Invalid reserved set for field f within register r"};
    // Text that cannot be evaluated gets the same message as a number out of range.
    QTest::newRow("reserved no expression")
        << named("<ipxact:reserved>1+</ipxact:reserved>") << QVector<QString>{"Invalid reserved set for field f within register r"};

    // Names are compared with their letter case, so a and A can stand together, and the repeated a
    // is reported once, after the messages about single values. Those messages name the field as
    // their place, not the register.
    QTest::newRow("enumerated values judged in the field's own context")
        << named("<ipxact:enumeratedValues>" + enumerated("", "") + enumerated("a", "1") + enumerated("a", "2") + enumerated("A", "3") + "</ipxact:enumeratedValues>")
        << QVector<QString>{"Invalid name specified for  within field f",
                            "Invalid value  set for enumerated value  within field f",
                            "Name a of enumerated values in field f is not unique."};
    // Value a can only be read, and b has no usage at all. An unset usage does not count as
    // writable, so the constraint has nothing to work with.
    QTest::newRow("use enumerated values without a writable one")
        << named("<ipxact:enumeratedValues>" + enumerated("a", "1", "read") + enumerated("b", "2") + "</ipxact:enumeratedValues>"
                 "<ipxact:writeValueConstraint><ipxact:useEnumeratedValues>true</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>")
        << QVector<QString>{"Write value constraint of Use enumerated values needs an enumerated value with usage of write or read-write. Such an enumerated value was not found in field f"};
    QTest::newRow("use enumerated values with a read-write one")
        << named("<ipxact:enumeratedValues>" + enumerated("a", "1", "read-write") + "</ipxact:enumeratedValues>"
                 "<ipxact:writeValueConstraint><ipxact:useEnumeratedValues>true</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>")
        << QVector<QString>();
    // A flag stated false says that no such constraint holds: nothing is asked of the values.
    for (const QByteArray& word : {QByteArray("false"), QByteArray(" 0 ")})
    {
        // The blanks around 0 are trimmed for the row name only; the XML keeps them, so the row
        // also relies on the reader to see the flag behind them.
        QTest::newRow(qPrintable("use enumerated values stated " + word.trimmed() + " without a writable one"))
            << named("<ipxact:enumeratedValues>" + enumerated("a", "1", "read") + "</ipxact:enumeratedValues>"
                     "<ipxact:writeValueConstraint><ipxact:useEnumeratedValues>" + word +
                     "</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>")
            << QVector<QString>();
    }
    // With no enumerated values at all the constraint is not questioned. The message needs at
    // least one value and none of them writable.
    QTest::newRow("use enumerated values without any")
        << named("<ipxact:writeValueConstraint><ipxact:useEnumeratedValues>true</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>")
        << QVector<QString>();

    // The message spells the access type readOnly although the element says read-only, so the
    // expected text cannot be derived from the input.
    QTest::newRow("read-only with a modified write value")
        << named("<ipxact:access>read-only</ipxact:access><ipxact:modifiedWriteValue>oneToClear</ipxact:modifiedWriteValue>")
        << QVector<QString>{"In field f within register r, access type readOnly does not allow a field to include a modified write value."};
    // One message covers both write only and write once; the last row of this function reaches it
    // through write-only.
    QTest::newRow("write once with a read action")
        << named("<ipxact:access>writeOnce</ipxact:access><ipxact:readAction>clear</ipxact:readAction>")
        << QVector<QString>{"In field f within register r, access type write only and write once do not allow a field to include a read action value."};
    QTest::newRow("read-write with both")
        << named("<ipxact:access>read-write</ipxact:access><ipxact:modifiedWriteValue>set</ipxact:modifiedWriteValue><ipxact:readAction>set</ipxact:readAction>")
        << QVector<QString>();

    // Messages follow the order of the checks, not that of the elements: the width is reported
    // after the reset and reserved messages, although it stands before the reserved element. The
    // access message comes last. With no name given, each text has a gap where the name would be.
    QTest::newRow("messages in check order")
        << QByteArray("<ipxact:isPresent>3</ipxact:isPresent><ipxact:bitOffset>x</ipxact:bitOffset>"
                      "<ipxact:resets><ipxact:reset><ipxact:mask>q</ipxact:mask></ipxact:reset></ipxact:resets><ipxact:bitWidth>0</ipxact:bitWidth>"
                      "<ipxact:access>write-only</ipxact:access><ipxact:readAction>set</ipxact:readAction><ipxact:reserved>5</ipxact:reserved>")
        << QVector<QString>{"Invalid name specified for  within register r",
                            "Invalid isPresent value specified for  within register r. Value should evaluate to 0 or 1.",
                            "Invalid bit offset set for field  within register r",
                            "Invalid reset value set for field  within register r",
                            "Invalid reset mask set for field  within register r",
                            "Invalid reserved set for field  within register r",
                            "Invalid bit width set for field  within register r",
                            "In field  within register r, access type write only and write once do not allow a field to include a read action value."};
}

void tst_FieldValidator::findErrorsIn()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<QString>, messages);

    const QSharedPointer<Field> target = field(content);
    QVector<QString> errors;
    // The last argument is the place that ends up in the messages, as in "within register r".
    fixture_.fieldValidator->findErrorsIn(errors, target, "register r");
    QCOMPARE(errors, messages);
    // Both functions have to judge alike: a check added to one of them but not to the other fails
    // here as soon as a row touches it.
    QCOMPARE(fixture_.fieldValidator->validate(target), messages.isEmpty());
}

void tst_FieldValidator::blankNameIsInvalid()
{
    const QSharedPointer<Field> target = field("<ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth>");
    // Set on the object and not in the XML, so the two blanks reach the validator whatever a
    // parser does with text made of blanks alone.
    target->setName("  ");

    QVector<QString> errors;
    fixture_.fieldValidator->findErrorsIn(errors, target, "register r");
    // Four blanks stand between "for" and "within": two from the name and one on each side of it.
    QCOMPARE(errors, QVector<QString>{"Invalid name specified for    within register r"});
    QVERIFY(!fixture_.fieldValidator->validate(target));
}

void tst_FieldValidator::unsetWriteValueConstraintIsInvalid()
{
    const QSharedPointer<Field> target = field("<ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth>");
    // A new constraint has no type yet. Reading an empty element does not give this state, since
    // the reader makes that a minimum and maximum, so it is set directly.
    target->setWriteConstraint(QSharedPointer<WriteValueConstraint>(new WriteValueConstraint()));

    QVector<QString> errors;
    fixture_.fieldValidator->findErrorsIn(errors, target, "register r");
    QCOMPARE(errors, QVector<QString>{"Invalid write value constraint set for field f within register r"});
    QVERIFY(!fixture_.fieldValidator->validate(target));
}

void tst_FieldValidator::duplicateParametersAreReported()
{
    // The parameters differ in id and value but share the name p: uniqueness is judged by name,
    // not by parameterId.
    const QSharedPointer<Field> target = field(
        "<ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth><ipxact:parameters>"
        "<ipxact:parameter parameterId=\"a\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "<ipxact:parameter parameterId=\"b\"><ipxact:name>p</ipxact:name><ipxact:value>2</ipxact:value></ipxact:parameter>"
        "</ipxact:parameters>");

    // The messages about single parameters come from the fixture instead of being spelled out, so
    // only the line about the repeated name is fixed here. The order still counts: first
    // parameter, second parameter, then the repeated name once.
    QVector<QString> expected = fixture_.parameterMessages(target->getParameters()->at(0), "field f");
    expected += fixture_.parameterMessages(target->getParameters()->at(1), "field f");
    expected.append("Name p of parameters in field f is not unique.");

    QVector<QString> errors;
    fixture_.fieldValidator->findErrorsIn(errors, target, "register r");
    QCOMPARE(errors, expected);
    QVERIFY(!fixture_.fieldValidator->validate(target));
}

void tst_FieldValidator::enumeratedValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVector<QString>>("messages");

    QTest::newRow("decimal") << "a" << "12" << QVector<QString>();
    // Underscores only group the digits; the literal is 165.
    QTest::newRow("sized binary with underscores") << "a" << "8'b1010_0101" << QVector<QString>();
    // No width stands before the base here; the literal still evaluates to 255.
    QTest::newRow("unsized hexadecimal evaluates to a number") << "a" << "'hFF" << QVector<QString>();
    QTest::newRow("expression evaluating to a number") << "a" << "2*3" << QVector<QString>();
    // A negative number evaluates well but is refused, as for resets, and the message repeats the
    // text as it was given.
    QTest::newRow("negative") << "a" << "-1" << QVector<QString>{"Invalid value -1 set for enumerated value a within field f"};
    QTest::newRow("empty value") << "a" << "" << QVector<QString>{"Invalid value  set for enumerated value a within field f"};
}

void tst_FieldValidator::enumeratedValue()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QVector<QString>, messages);

    // Built without XML, so the value reaches the validator exactly as the row gives it.
    const QSharedPointer<EnumeratedValue> target(new EnumeratedValue(name, value));
    QVector<QString> errors;
    fixture_.enumeratedValueValidator->findErrorsIn(errors, target, "field f");
    QCOMPARE(errors, messages);
    QCOMPARE(fixture_.enumeratedValueValidator->validate(target), messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_FieldValidator)
#include "tst_FieldValidator.moc"
