/*
 * Types text into a line edit that has a list of disallowed inputs and checks the verdict, the
 * warning icon, its tooltip and the background colour together. The icon switches the checking on:
 * without one, a disallowed text still counts as valid.
 */
#include <common/LineEditEx.h>
#include <common/UiColors.h>

#include <QLabel>
#include <QtTest>

class tst_LineEditEx : public QObject
{
    Q_OBJECT

private slots:
    void disallowedInputs_data();
    void disallowedInputs();
    void withoutIconNeverInvalid();
};

// Only the whole text in the same case is refused, so "rtl" fails while "RTL" and "rt" pass.
void tst_LineEditEx::disallowedInputs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");

    QTest::newRow("taken") << "rtl" << false;
    QTest::newRow("other case is free") << "RTL" << true;
    QTest::newRow("prefix is free") << "rt" << true;
}

void tst_LineEditEx::disallowedInputs()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);

    QWidget window;
    // Declared after its parent, the edit is destroyed first and leaves the parent's child list.
    // In the reverse order the parent would delete an object on the stack.
    LineEditEx edit(&window);
    edit.resize(200, 24);
    edit.setDisallowedInputs({"rtl", "sim"});
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    edit.setMessageIcon(icon);
    // The label's isVisible is true only when its window is shown too.
    window.show();

    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.isInputValid(), valid);
    auto* iconLabel = edit.findChild<QLabel*>();
    QVERIFY(iconLabel);
    QCOMPARE(iconLabel->isVisible(), !valid);
    // The tooltip follows the typed text even when the text is valid and the icon hidden.
    QCOMPARE(iconLabel->toolTip(), QStringLiteral("'%1' is already in use").arg(typed));
    QCOMPARE(iconLabel->size(), QSize(16, 16));
    // The icon sits two pixels above the lower edge: 24 - 16 - 2 puts its top at 6.
    QCOMPARE(iconLabel->y(), 24 - 16 - 2);
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Base),
        valid ? UiColors::REGULAR_FIELD : UiColors::INVALID_FIELD);

    // A new message reaches the tooltip at once, without more typing.
    edit.setMessage("'%1' names a view");
    QCOMPARE(iconLabel->toolTip(), QStringLiteral("'%1' names a view").arg(typed));
}

void tst_LineEditEx::withoutIconNeverInvalid()
{
    LineEditEx edit;
    const QColor base = edit.palette().color(QPalette::Active, QPalette::Base);
    edit.setDisallowedInputs({"rtl"});
    edit.setText("rtl");
    QVERIFY(edit.isInputValid());
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Base), base);
}

QTEST_MAIN(tst_LineEditEx)
#include "tst_LineEditEx.moc"
