/*
 * Checks the validator for name tokens, in which any allowed character may come first. One test
 * runs texts through the validator, and the other pins its class name and pattern.
 */
#include <docmodel/common/NMTokenValidator.h>

#include <QtTest>

class tst_NMTokenValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void identity();
};

void tst_NMTokenValidator::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    QTest::newRow("leading digit") << "1clk" << int(QValidator::Acceptable);
    QTest::newRow("every allowed character") << "-.:_a9Z" << int(QValidator::Acceptable);
    // The pattern ends in a star, so no characters at all are a full match and not just a
    // beginning.
    QTest::newRow("empty") << "" << int(QValidator::Acceptable);
    // The tail "b" alone would fit the pattern, so this result shows that the whole text has to
    // match.
    QTest::newRow("blank inside") << "a b" << int(QValidator::Invalid);
    QTest::newRow("slash") << "a/b" << int(QValidator::Invalid);
}

void tst_NMTokenValidator::validate()
{
    QFETCH(QString, text);
    QFETCH(int, state);

    NMTokenValidator validator(nullptr);
    int position = 0;
    QCOMPARE(int(validator.validate(text, position)), state);
}

void tst_NMTokenValidator::identity()
{
    NMTokenValidator validator(nullptr);

    // The class name comes from the meta-object, so it is right only while the class has its own
    // Q_OBJECT macro.
    QCOMPARE(validator.metaObject()->className(), "NMTokenValidator");
    QCOMPARE(validator.regExp().patternSyntax(), QRegExp::W3CXmlSchema11);
    QCOMPARE(validator.regExp().pattern(), QString("[a-zA-Z0-9:_.-]*$"));
}

QTEST_GUILESS_MAIN(tst_NMTokenValidator)
#include "tst_NMTokenValidator.moc"
