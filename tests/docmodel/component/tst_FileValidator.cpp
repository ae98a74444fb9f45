/*
 * Checks FileValidator against files built in code, with one table for the messages of whole files
 * and another for the values that replaceDefaultFlags may take. Each file goes through both
 * findErrorsIn and validate, whose results must agree. The second table calls the flag check
 * directly on a BuildCommand, without a file around it.
 */
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileValidator.h>

#include <docmodel/common/NameValuePair.h>

#include "TestExpressionParser.h"

#include <QtTest>

class tst_FileValidator : public QObject
{
    Q_OBJECT

private slots:
    void findsEachFault_data();
    void findsEachFault();
    void replaceDefaultFlags_data();
    void replaceDefaultFlags();
};

void tst_FileValidator::findsEachFault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("presence");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("defines");
    QTest::addColumn<QString>("replaceFlags");
    QTest::addColumn<QStringList>("messages");

    // Shared by the rows that are not about file types, so that a missing type adds no message to
    // them.
    const QStringList vhdl("vhdlSource");

    QTest::newRow("valid") << "a.vhd" << "" << vhdl << QStringList("WIDTH") << "1" << QStringList();
    // Presence may be an expression; "2 > 1" can be evaluated and so raises nothing.
    QTest::newRow("presence expression") << "a.vhd" << "2 > 1" << vhdl << QStringList() << "" << QStringList();
    QTest::newRow("name of spaces") << "  " << "" << vhdl << QStringList() << ""
        << QStringList("The file name '  ' is invalid within component c.");
    // The operator lacks its right operand, so the text is no expression, and the message quotes
    // it as it stands.
    QTest::newRow("invalid presence") << "a.vhd" << "1 +" << vhdl << QStringList() << ""
        << QStringList("The presence '1 +' is invalid in file a.vhd.");
    QTest::newRow("no file type") << "a.vhd" << "1" << QStringList() << QStringList() << ""
        << QStringList("File a.vhd must have at least one file type defined.");
    // Each define without a usable name gets its own message. The valid "ok" between the two shows
    // that checking goes on after a fault and that good defines are passed over.
    QTest::newRow("two defines without name") << "a.vhd" << "" << vhdl << QStringList({ "", "ok", " " }) << ""
        << QStringList({ "The name '' of a define is invalid within file a.vhd.",
                         "The name ' ' of a define is invalid within file a.vhd." });
    QTest::newRow("replace default flags") << "a.vhd" << "" << vhdl << QStringList() << "2"
        << QStringList("Invalid \"replace default flags\" value set for build command in file a.vhd. "
                       "Value must evaluate to 0 or 1.");
    // All five checks fail at once, which fixes their order and shows that no fault stops the
    // later checks. Since the name is empty, the later messages read "in file ." or "File  must"
    // with two blanks.
    QTest::newRow("every fault in order") << "" << "x" << QStringList() << QStringList("") << "abc"
        << QStringList({ "The file name '' is invalid within component c.",
                         "The presence 'x' is invalid in file .",
                         "File  must have at least one file type defined.",
                         "The name '' of a define is invalid within file .",
                         "Invalid \"replace default flags\" value set for build command in file . "
                         "Value must evaluate to 0 or 1." });
}

void tst_FileValidator::findsEachFault()
{
    QFETCH(QString, name);
    QFETCH(QString, presence);
    QFETCH(QStringList, types);
    QFETCH(QStringList, defines);
    QFETCH(QString, replaceFlags);
    QFETCH(QStringList, messages);

    QSharedPointer<File> file(new File(name));
    // Rows about other faults pass an empty presence and expect no message for it, so empty counts
    // as valid.
    file->setIsPresent(presence);
    for (const QString& type : types)
    {
        file->addFileType(type);
    }
    for (const QString& define : defines)
    {
        // The value is the same for each define, which leaves the name as the only thing that can
        // be wrong.
        file->getDefines()->append(QSharedPointer<NameValuePair>(new NameValuePair(define, "1")));
    }
    // Build flags are set in each row. Where replaceFlags is empty, no message is expected
    // although "-g" is present.
    file->setBuildFlags("-g", replaceFlags);

    FileValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    QVector<QString> errors;
    validator.findErrorsIn(errors, file, "component c");
    QCOMPARE(errors.toList(), messages);
    QCOMPARE(validator.validate(file), messages.isEmpty());
}

void tst_FileValidator::replaceDefaultFlags_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    // An unset value is valid; the check concerns only values that are stated.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("expression giving 1") << "3 - 2" << true;
    // The comparison evaluates to 1 and is therefore accepted, just as "3 - 2" is.
    QTest::newRow("comparison") << "4 > 2" << true;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("-1") << "-1" << false;
    // The result must equal 0 or 1. A value between them, such as 0.5, fails just like 2 or -1, so
    // a range check would not do.
    QTest::newRow("fraction") << "0.5" << false;
    QTest::newRow("not an expression") << "yes" << false;
    // The quotes belong to the value, making it a string expression. A string that contains 1 is
    // not the number 1.
    QTest::newRow("string") << "\"1\"" << false;
}

void tst_FileValidator::replaceDefaultFlags()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);

    QSharedPointer<BuildCommand> command(new BuildCommand());
    command->setReplaceDefaultFlags(value);

    FileValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    QCOMPARE(validator.buildCommandHasValidReplaceDefaultFlags(command), valid);
    // A file need not have a build command, so a null pointer counts as valid and must not be
    // dereferenced.
    QVERIFY(validator.buildCommandHasValidReplaceDefaultFlags(QSharedPointer<BuildCommand>()));
}

QTEST_GUILESS_MAIN(tst_FileValidator)

#include "tst_FileValidator.moc"
