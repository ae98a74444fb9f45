/*
 * Covers two small parts of the scan display: the fixed-size progress dialog with its Cancel
 * button, and the expression that tells web addresses from file paths.
 */
#include <library/ScanProgressWidget.h>
#include <library/UrlPattern.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class tst_ScanProgressWidget : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndCancel();
    void urlPattern_data();
    void urlPattern();
};

void tst_ScanProgressWidget::layoutAndCancel()
{
    ScanProgressWidget widget;
    QCOMPARE(widget.windowTitle(), QString("Scanning library..."));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    QCOMPARE(widget.minimumSize(), QSize(800, 105));
    QCOMPARE(widget.maximumSize(), QSize(800, 105));

    // The range comes first, so that 3 lies within it when it is set.
    widget.setRange(0, 4);
    widget.setValue(3);
    widget.setMessage("Scanning location: \n/lib");
    QCOMPARE(widget.value(), 3);
    QCOMPARE(widget.message(), QString("Scanning location: \n/lib"));

    // Cancel must end in QDialog::rejected, the signal a caller can use to stop a scan. click()
    // works here without showing the widget.
    QSignalSpy rejected(&widget, &QDialog::rejected);
    widget.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(rejected.count(), 1);
}

void tst_ScanProgressWidget::urlPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("url");

    QTest::newRow("http") << "http://www.example.com/docs/a.html" << true;
    QTest::newRow("capitals") << "HTTPS://Example.COM/x?a=1&b=2" << true;
    QTest::newRow("relative file") << "../src/uart.v" << false;
    QTest::newRow("absolute file") << "/home/user/uart.v" << false;
    QTest::newRow("scheme too short") << "ab://host" << false;
}

void tst_ScanProgressWidget::urlPattern()
{
    QFETCH(QString, text);
    QFETCH(bool, url);
    // hasMatch() accepts a match anywhere in the text unless the expression is anchored, so a
    // false row means that no part of the text matches.
    QCOMPARE(Utils::urlExpression().match(text).hasMatch(), url);
}

QTEST_MAIN(tst_ScanProgressWidget)
#include "tst_ScanProgressWidget.moc"
