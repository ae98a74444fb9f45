/*
 * Builds FileSet objects in code and checks FileSetValidator from two sides: the exact messages
 * that findErrorsIn appends, and the yes or no of validate. The two must agree, so each set is
 * passed to both. Messages about files and about default builders are expected alongside those
 * about the set itself.
 */
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileSetValidator.h>
#include <docmodel/component/FileValidator.h>

#include <docmodel/common/FileBuilder.h>

#include "TestExpressionParser.h"

#include <QtTest>

namespace
{
    FileSetValidator makeValidator()
    {
        // One parser serves both validators, so expressions in files and in default builders are
        // judged by the same rules.
        QSharedPointer<ExpressionParser> parser(new TestExpressionParser());
        return FileSetValidator(QSharedPointer<FileValidator>(new FileValidator(parser)), parser);
    }

    QSharedPointer<FileBuilder> makeBuilder(const QString& type, const QString& replaceFlags)
    {
        QSharedPointer<FileBuilder> builder(new FileBuilder(type));
        builder->setReplaceDefaultFlags(replaceFlags);
        return builder;
    }
}

class tst_FileSetValidator : public QObject
{
    Q_OBJECT

private slots:
    void findsEachFault_data();
    void findsEachFault();
    void reportsInFixedOrder();
};

void tst_FileSetValidator::findsEachFault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("builderType");
    QTest::addColumn<QString>("replaceFlags");
    QTest::addColumn<bool>("withBadFile");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("nothing but a name") << "rtl" << QString() << QString() << false << QStringList();
    // The type need not be a known one, and "4 > 5" is accepted because the comparison evaluates
    // to 0.
    QTest::newRow("builder of a user type") << "rtl" << "myTool" << "4 > 5" << false << QStringList();
    // A name made only of white space counts as missing, yet the message quotes it unchanged, tab
    // included.
    QTest::newRow("name of blanks") << " \t" << QString() << QString() << false
        << QStringList("Invalid name ' \t' set for file set within component c");
    QTest::newRow("builder replace flags") << "rtl" << "cSource" << "2" << false
        << QStringList("Invalid \"replace default flags\" value set for file set rtl. Value must evaluate to 0 or 1.");
    QTest::newRow("file of the set") << "rtl" << QString() << QString() << true
        << QStringList("File rtl/a.v must have at least one file type defined.");
}

void tst_FileSetValidator::findsEachFault()
{
    QFETCH(QString, name);
    QFETCH(QString, builderType);
    QFETCH(QString, replaceFlags);
    QFETCH(bool, withBadFile);
    QFETCH(QStringList, messages);

    QSharedPointer<FileSet> fileSet(new FileSet(name));
    // A null builder type means that the set gets no builder at all. Rows therefore pass QString()
    // for this case; an empty literal would add a builder.
    if (!builderType.isNull())
    {
        fileSet->getDefaultFileBuilders()->append(makeBuilder(builderType, replaceFlags));
    }
    // This file has a name and a type, so it adds no message in any row. Only the second file,
    // which has no type, can.
    fileSet->getFiles()->append(QSharedPointer<File>(new File("rtl/b.v", "verilogSource")));
    if (withBadFile)
    {
        fileSet->getFiles()->append(QSharedPointer<File>(new File("rtl/a.v")));
    }

    FileSetValidator validator = makeValidator();
    QVector<QString> errors;
    validator.findErrorsIn(errors, fileSet, "component c");
    QCOMPARE(errors.toList(), messages);
    // validate must be true exactly when the message list is empty.
    QCOMPARE(validator.validate(fileSet), messages.isEmpty());
}

void tst_FileSetValidator::reportsInFixedOrder()
{
    QSharedPointer<FileSet> fileSet(new FileSet());
    // A single builder carries two faults, a missing type and flags that do not evaluate, so it
    // accounts for two of the messages below.
    fileSet->getDefaultFileBuilders()->append(makeBuilder(QString(), "yes"));
    fileSet->getFiles()->append(QSharedPointer<File>(new File()));

    FileSetValidator validator = makeValidator();
    QVector<QString> errors;
    validator.findErrorsIn(errors, fileSet, "component c");

    // The order is set name, builder type, builder flags, then the file's own faults. Empty names
    // leave visible gaps, as in "file set ." and the double blank in "File  must", and the
    // comparison is exact about them.
    QCOMPARE(errors.toList(), QStringList({
        "Invalid name '' set for file set within component c",
        "The type of default file builder is empty within file set .",
        "Invalid \"replace default flags\" value set for file set . Value must evaluate to 0 or 1.",
        "The file name '' is invalid within file set .",
        "File  must have at least one file type defined." }));
    QVERIFY(!validator.validate(fileSet));
}

QTEST_GUILESS_MAIN(tst_FileSetValidator)

#include "tst_FileSetValidator.moc"
