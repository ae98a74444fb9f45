/*
 * Parses small register fragments into registers, runs the register validator over them and
 * compares the whole list of messages, so wording, number and order are all fixed. The main test
 * is table driven: one function fills the rows with XML and expected messages, and its partner
 * runs once for each row, also requiring the yes-or-no check to agree with the list. Two further
 * tests cover names that are awkward to put into a message: a blank one and one that looks like a
 * placeholder. One fixture, and so one validator, serves the whole run.
 */
#include "ValidatorFixture.h"

#include <docmodel/component/RegisterReader.h>

#include <QtTest>

class tst_RegisterValidator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data runs first and fills the table,
    // then findErrorsIn runs once per row. Renaming one without the other breaks the pair.
    void findErrorsIn_data();
    void findErrorsIn();

    void blankNameIsQuoted();
    void placeholderNamesAreNotFilledAgain();

private:
    // Callers pass just the children of the register element. The wrapper and the surrounding
    // address block are added here, and the real reader builds the object, so the tests also
    // depend on what the reader makes of absent elements.
    static QSharedPointer<Register> read(const QByteArray& content)
    {
        const QByteArray registerXml = "<ipxact:register>" + content + "</ipxact:register>";
        const QDomDocument document = MemoryTestXml::parse(MemoryTestXml::document("ipxact:addressBlock", registerXml));
        return RegisterReader().createRegisterfrom(MemoryTestXml::firstElement(document, "ipxact:register"));
    }

    // The text is joined without escaping, so a name has to be valid XML content as it stands.
    // Further elements go in after the bit width, which is where the rows add volatile and access.
    static QByteArray field(const QByteArray& name, int offset, int width, const QByteArray& more = QByteArray())
    {
        return "<ipxact:field><ipxact:name>" + name + "</ipxact:name><ipxact:bitOffset>" + QByteArray::number(offset) +
               "</ipxact:bitOffset><ipxact:bitWidth>" + QByteArray::number(width) + "</ipxact:bitWidth>" + more + "</ipxact:field>";
    }

    // Qt Test uses one test object for all its functions and rows, and nothing here resets this
    // member in between. A validator that kept something from one register could therefore disturb
    // later rows.
    ValidatorFixture fixture_;
};

void tst_RegisterValidator::findErrorsIn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<QString>>("messages");

    // The name is kept apart from the offset and size so that a row can leave the latter out and
    // still have its messages speak of r.
    const QByteArray head = "<ipxact:name>r</ipxact:name>";
    const QByteArray place = "<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>32</ipxact:size>";
    // The two optional parts go in at different places: presence and dimension before the address
    // offset, volatile and access after the size. Unless a row builds its own content, the
    // register is 32 bits wide at offset 0.
    auto reg = [&](const QByteArray& fields, const QByteArray& before = QByteArray(), const QByteArray& definition = QByteArray()) {
        return head + before + place + definition + fields;
    };
    // The bit width of 4 belongs to the definition, next to the type identifier. Fields sharing a
    // type are thus equally wide, and a row differs just in what it passes as further content.
    auto typed = [](const QByteArray& type, const QByteArray& more = QByteArray()) {
        return "<ipxact:typeIdentifier>" + type + "</ipxact:typeIdentifier><ipxact:bitWidth>4</ipxact:bitWidth>" + more;
    };
    // Unlike the plain field helper this writes no bit width, since the definition passed in
    // already brings one.
    auto typedField = [&](const QByteArray& name, int offset, const QByteArray& definition) {
        return "<ipxact:field><ipxact:name>" + name + "</ipxact:name><ipxact:bitOffset>" + QByteArray::number(offset) +
               "</ipxact:bitOffset>" + definition + "</ipxact:field>";
    };
    auto values = [](const QByteArray& content) { return "<ipxact:enumeratedValues>" + content + "</ipxact:enumeratedValues>"; };
    const QByteArray one = "<ipxact:enumeratedValue><ipxact:name>one</ipxact:name><ipxact:value>1</ipxact:value></ipxact:enumeratedValue>";
    const QByteArray two = "<ipxact:enumeratedValue><ipxact:name>two</ipxact:name><ipxact:value>2</ipxact:value></ipxact:enumeratedValue>";
    // Name and value equal those of the plain entry, so the description is the sole difference a
    // comparison can find.
    const QByteArray twoDescribed = "<ipxact:enumeratedValue><ipxact:name>two</ipxact:name><ipxact:description>d</ipxact:description><ipxact:value>2</ipxact:value></ipxact:enumeratedValue>";

    // The upper limit that still fits: offset 0 plus width 32 equals the size of 32, so bits 0 to
    // 31 are used.
    QTest::newRow("valid") << reg(field("f", 0, 32)) << QVector<QString>();
    // Presence is tested on both sides of its range, with 2 here and -1 in the next row. Its
    // message names r without the word register, unlike the other messages about r.
    QTest::newRow("presence 2")
        << reg(field("f", 0, 32), "<ipxact:isPresent>2</ipxact:isPresent>")
        << QVector<QString>{"Invalid isPresent set for r within addressBlock b"};
    QTest::newRow("presence -1")
        << reg(field("f", 0, 32), "<ipxact:isPresent>-1</ipxact:isPresent>")
        << QVector<QString>{"Invalid isPresent set for r within addressBlock b"};
    // Zero is accepted as a dimension, and the next row shows a negative number being refused. A
    // check for values above zero would break this row.
    QTest::newRow("dimension 0 is valid") << reg(field("f", 0, 32), "<ipxact:dim>0</ipxact:dim>") << QVector<QString>();
    QTest::newRow("negative dimension")
        << reg(field("f", 0, 32), "<ipxact:dim>-2</ipxact:dim>")
        << QVector<QString>{"Invalid dimension set for register r within addressBlock b"};
    // One fault does not stop the search. The absent offset comes first, then the size, and the
    // field is still measured against the size of 0: offset 0 plus width 1 is 1, which is too far.
    QTest::newRow("missing offset and zero size")
        << head + "<ipxact:size>0</ipxact:size>" + field("f", 0, 1)
        << QVector<QString>{"Invalid address offset set for register r within addressBlock b",
                            "Invalid size specified for register r within addressBlock b",
                            "Field f is not contained within r"};
    QTest::newRow("no fields") << reg("") << QVector<QString>{"Register r must contain at least one field"};

    // Offset 1 plus width 32 gives 33, one more than the size of 32.
    QTest::newRow("field one bit too far")
        << reg(field("f", 1, 32)) << QVector<QString>{"Field f is not contained within r"};
    // The field would cover bits -1 to 2. It gets two messages, one for the offset itself and one
    // for lying outside the register, although its upper end would fit.
    QTest::newRow("field at a negative offset")
        << reg(field("f", -1, 4))
        << QVector<QString>{"Invalid bit offset set for field f within register r", "Field f is not contained within r"};
    // Fields a (bits 0 to 7) and b (bits 4 to 11) share bits 4 to 7, while c would reach bit 47.
    // The message on c still comes first, because overlaps are reported after the fields have been
    // judged one by one.
    QTest::newRow("overlap reported after every field")
        << reg(field("a", 0, 8) + field("b", 4, 8) + field("c", 16, 32))
        << QVector<QString>{"Field c is not contained within r", "Fields a and b overlap within register r"};
    // The fields take bits 0 to 3 and 4 to 7, so they do not overlap and the repeated name is the
    // one thing to report.
    QTest::newRow("same name twice")
        << reg(field("a", 0, 4) + field("a", 4, 4))
        << QVector<QString>{"Name a of fields in register r is not unique."};

    // Enumerated values are compared as a set: one, two and two, one count as the same definition.
    QTest::newRow("same type, enumerated values in another order")
        << reg(typedField("a", 0, typed("t", values(one + two))) + typedField("b", 4, typed("t", values(two + one))))
        << QVector<QString>();
    // The shorter list comes first on purpose of the comparison: each value of a is also found in
    // b, so looking up the values of a in b is not enough and the extra one in b must count too.
    QTest::newRow("same type, one more enumerated value")
        << reg(typedField("a", 0, typed("t", values(one))) + typedField("b", 4, typed("t", values(one + two))))
        << QVector<QString>{"Fields a and b have type identifier t, but different field definitions within register r"};
    QTest::newRow("same type, an enumerated value described differently")
        << reg(typedField("a", 0, typed("t", values(two))) + typedField("b", 4, typed("t", values(twoDescribed))))
        << QVector<QString>{"Fields a and b have type identifier t, but different field definitions within register r"};
    // A constraint present on one side and absent on the other makes the definitions differ. The
    // comparison has to cope with the first field having none.
    QTest::newRow("same type, only one with a write value constraint")
        << reg(typedField("a", 0, typed("t")) +
               typedField("b", 4, typed("t", "<ipxact:writeValueConstraint><ipxact:writeAsRead>true</ipxact:writeAsRead></ipxact:writeValueConstraint>")))
        << QVector<QString>{"Fields a and b have type identifier t, but different field definitions within register r"};
    // Fields b and c are alike and both differ from a. Comparing neighbours would report a and b
    // alone, and comparing all pairs adds nothing for b and c, so the second message shows that c
    // is held against a.
    QTest::newRow("same type, each compared with the first")
        << reg(typedField("a", 0, typed("t")) + typedField("b", 4, typed("t", "<ipxact:access>read-only</ipxact:access>")) +
               typedField("c", 8, typed("t", "<ipxact:access>read-only</ipxact:access>")))
        << QVector<QString>{"Fields a and b have type identifier t, but different field definitions within register r",
                            "Fields a and c have type identifier t, but different field definitions within register r"};

    // A volatile setting that is not given differs from one given as false: the three rows below
    // use the same field, and just the explicit false contradicts it.
    const QByteArray volatileField = field("f", 0, 32, "<ipxact:volatile>true</ipxact:volatile>");
    QTest::newRow("volatile field, register not given") << reg(volatileField) << QVector<QString>();
    QTest::newRow("volatile field, register true")
        << reg(volatileField, QByteArray(), "<ipxact:volatile>true</ipxact:volatile>") << QVector<QString>();
    QTest::newRow("volatile field, register false")
        << reg(volatileField, QByteArray(), "<ipxact:volatile>false</ipxact:volatile>")
        << QVector<QString>{"Volatile cannot be set to false in register r, where contained field f has volatile true"};

    // The field states no access of its own, so there is nothing to conflict with the register.
    // The next row states read-write and is refused.
    QTest::newRow("field without access takes the read-only register's")
        << reg(field("f", 0, 32), QByteArray(), "<ipxact:access>read-only</ipxact:access>") << QVector<QString>();
    QTest::newRow("read-write field in a read-only register")
        << reg(field("f", 0, 32, "<ipxact:access>read-write</ipxact:access>"), QByteArray(),
               "<ipxact:access>read-only</ipxact:access>")
        << QVector<QString>{"Access cannot be set to read-write in field f, where containing register r has access read-only"};
    // Access need not be equal to be allowed: writing once stays within what a write-only register
    // permits. In the next row read-write goes beyond read-writeOnce and is refused.
    QTest::newRow("write once field in a write-only register")
        << reg(field("f", 0, 32, "<ipxact:access>writeOnce</ipxact:access>"), QByteArray(), "<ipxact:access>write-only</ipxact:access>")
        << QVector<QString>();
    QTest::newRow("read-write field in a read-writeOnce register")
        << reg(field("f", 0, 32, "<ipxact:access>read-write</ipxact:access>"), QByteArray(), "<ipxact:access>read-writeOnce</ipxact:access>")
        << QVector<QString>{"Access cannot be set to read-write in field f, where containing register r has access read-writeOnce"};

    // An alternate register is written without offset or size, so its fields are measured against
    // the size of the register that holds it.
    auto alternate = [](const QByteArray& name, const QByteArray& groups, const QByteArray& fields) {
        return "<ipxact:alternateRegister><ipxact:name>" + name + "</ipxact:name><ipxact:alternateGroups>" + groups +
               "</ipxact:alternateGroups>" + fields + "</ipxact:alternateRegister>";
    };
    const QByteArray group = "<ipxact:alternateGroup>g</ipxact:alternateGroup>";
    // Both alternates are called a. The first is sound, its field filling bits 0 to 31. The second
    // has no group, and its field ends at 8 plus 32, which is 40 and beyond 32. Looking alternates
    // up by name would find the first one twice and miss these faults.
    QTest::newRow("alternate registers of one name are each judged in full")
        << reg(field("f", 0, 32) + "<ipxact:alternateRegisters>" + alternate("a", group, field("x", 0, 32)) +
               alternate("a", "", field("y", 8, 32)) + "</ipxact:alternateRegisters>")
        << QVector<QString>{"Name a of alternate registers in register r is not unique.",
                            "Alternate groups are not unique or not empty in a within register r",
                            "Field y is not contained within a"};
    // Two groups of the same name within one alternate register give the same message as having no
    // group at all.
    QTest::newRow("alternate groups repeated")
        << reg(field("f", 0, 32) + "<ipxact:alternateRegisters>" + alternate("a", group + group, field("x", 0, 32)) + "</ipxact:alternateRegisters>")
        << QVector<QString>{"Alternate groups are not unique or not empty in a within register r"};
    // Bits 4 to 7 are shared by x and z. Field f of the enclosing register also covers them but is
    // not reported, as fields are compared within their own register, and the message names the
    // alternate one.
    QTest::newRow("alternate register fields in its own context")
        << reg(field("f", 0, 32) + "<ipxact:alternateRegisters>" + alternate("a", group, field("x", 0, 8) + field("z", 4, 8)) + "</ipxact:alternateRegisters>")
        << QVector<QString>{"Fields x and z overlap within alternate register a"};
    // This message says Register a, where the overlap message above says alternate register a. The
    // comparison is exact, so the wording matters.
    QTest::newRow("alternate register without fields")
        << reg(field("f", 0, 32) + "<ipxact:alternateRegisters>" + alternate("a", group, "") + "</ipxact:alternateRegisters>")
        << QVector<QString>{"Register a must contain at least one field"};
}

void tst_RegisterValidator::findErrorsIn()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<QString>, messages);

    // The register is built anew for each row, whereas the validator is shared.
    const QSharedPointer<Register> target = read(content);
    QVector<QString> errors;
    fixture_.registerValidator->findErrorsIn(errors, target, "addressBlock b");
    QCOMPARE(errors, messages);
    // The short check must agree with the detailed one: it is true exactly when the list of
    // messages is empty.
    QCOMPARE(fixture_.registerValidator->validate(target), messages.isEmpty());
}

void tst_RegisterValidator::blankNameIsQuoted()
{
    const QSharedPointer<Register> target = read("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" +
                                                 field("f", 0, 8));
    // The blank name is set on the object after reading, so the two spaces reach the validator
    // without depending on how the XML parser treats white space.
    target->setName("  ");

    QVector<QString> errors;
    fixture_.registerValidator->findErrorsIn(errors, target, "addressBlock b");
    // The quotation marks make the blanks visible. A name such as r is written without them in the
    // rows above.
    QCOMPARE(errors, QVector<QString>{"Invalid name specified for register '  ' within addressBlock b"});
    QVERIFY(!fixture_.registerValidator->validate(target));
}

void tst_RegisterValidator::placeholderNamesAreNotFilledAgain()
{
    // Names that are themselves %1 show whether a message is filled in one step. With chained
    // QString::arg calls, a name %1 put in first would be replaced by the next argument. The
    // groups g and h and the parameter ids differ, so the repeated names are what is tested.
    const QSharedPointer<Register> target = read(
        "<ipxact:name>r</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + field("f", 0, 8) +
        "<ipxact:alternateRegisters>"
        "<ipxact:alternateRegister><ipxact:name>%1</ipxact:name><ipxact:alternateGroups><ipxact:alternateGroup>g</ipxact:alternateGroup></ipxact:alternateGroups>" + field("f", 0, 8) + "</ipxact:alternateRegister>"
        "<ipxact:alternateRegister><ipxact:name>%1</ipxact:name><ipxact:alternateGroups><ipxact:alternateGroup>h</ipxact:alternateGroup></ipxact:alternateGroups>" + field("f", 0, 8) + "</ipxact:alternateRegister>"
        "</ipxact:alternateRegisters>"
        "<ipxact:parameters>"
        "<ipxact:parameter parameterId=\"a\"><ipxact:name>%1</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "<ipxact:parameter parameterId=\"b\"><ipxact:name>%1</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "</ipxact:parameters>");

    QVector<QString> expected{"Name %1 of alternate registers in register r is not unique."};
    // The fixture supplies whatever messages a parameter gets on its own, so this test fixes their
    // place, not their text. The repeated name is reported when the second parameter is reached:
    // after the messages of the first and before those of the second.
    expected += fixture_.parameterMessages(target->getParameters()->at(0), "register r");
    expected.append("Name %1 of parameters in register r is not unique.");
    expected += fixture_.parameterMessages(target->getParameters()->at(1), "register r");

    QVector<QString> errors;
    fixture_.registerValidator->findErrorsIn(errors, target, "addressBlock b");
    QCOMPARE(errors, expected);
}

// The tests need no windows, so this main creates an application object without a GUI. The moc
// file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_RegisterValidator)
#include "tst_RegisterValidator.moc"
