/*
 * Checks the validator for names, where the first character is more restricted than the later
 * ones. One test runs texts through it, and the other pins its class name and pattern.
 */
#include <docmodel/common/NameValidator.h>

#include <QtTest>

class tst_NameValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void identity();
};

void tst_NameValidator::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    QTest::newRow("letters") << "clk" << int(QValidator::Acceptable);
    QTest::newRow("prefixed") << "ipxact:name" << int(QValidator::Acceptable);
    QTest::newRow("underscore, digits, dot, hyphen") << "_a1.b-c" << int(QValidator::Acceptable);
    // Digits, dots and hyphens are allowed only after the first character, so the row above passes
    // with "_a1.b-c" and this one fails.
    QTest::newRow("leading digit") << "1clk" << int(QValidator::Invalid);
    QTest::newRow("leading hyphen") << "-a" << int(QValidator::Invalid);
    QTest::newRow("blank inside") << "a b" << int(QValidator::Invalid);
    // The pattern lists the letters a to z and A to Z, so a letter outside ASCII fails even though
    // it is a letter.
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("ä") << int(QValidator::Invalid);
    // At least one character is required, but typing can still lead to a valid name, hence neither
    // acceptable nor invalid.
    QTest::newRow("empty") << "" << int(QValidator::Intermediate);
}

void tst_NameValidator::validate()
{
    QFETCH(QString, text);
    QFETCH(int, state);

    NameValidator validator(nullptr);
    // The validator takes the text and the cursor position by reference, so both have to be
    // variables.
    int position = 0;
    QCOMPARE(int(validator.validate(text, position)), state);
}

void tst_NameValidator::identity()
{
    NameValidator validator(nullptr);

    QCOMPARE(validator.metaObject()->className(), "NameValidator");
    QCOMPARE(validator.regExp().patternSyntax(), QRegExp::W3CXmlSchema11);
    QCOMPARE(validator.regExp().pattern(), QString("^[a-zA-Z:_]+[a-zA-Z0-9:_.-]*$"));
}

QTEST_GUILESS_MAIN(tst_NameValidator)
#include "tst_NameValidator.moc"
