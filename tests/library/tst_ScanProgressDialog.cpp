/*
 * Checks when values and messages given to ScanProgressDialog reach the ScanProgressWidget that
 * open() places under the parent window.
 */
#include <library/ScanProgressDialog.h>
#include <library/ScanProgressWidget.h>

#include <QWidget>
#include <QtTest>

// The bar shows a burst of values only now and then: what it shows last must still be current.
class tst_ScanProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void burstOfValuesEndsOnTheLast();
    void endOfRangeAndMessagesShowAtOnce();
};

void tst_ScanProgressDialog::burstOfValuesEndsOnTheLast()
{
    QWidget window;
    ScanProgressDialog progress(&window);
    progress.open(QString(), 1000, "Validating 1000 items. Please wait...");
    auto* widget = window.findChild<ScanProgressWidget*>();
    QVERIFY(widget);
    for (int value = 1; value <= 500; ++value)
    {
        progress.setValue(value);
    }
    // QTRY_COMPARE processes events while it waits, so a value held back by a timer can still
    // arrive; a plain QCOMPARE could read the bar too early.
    QTRY_COMPARE(widget->value(), 500);
}

void tst_ScanProgressDialog::endOfRangeAndMessagesShowAtOnce()
{
    QWidget window;
    ScanProgressDialog progress(&window);
    progress.open(QString(), 10, "Validating 10 items. Please wait...");
    auto* widget = window.findChild<ScanProgressWidget*>();
    QVERIFY(widget);
    progress.setValue(3);
    progress.setMessage("Scanning location: \n/lib");
    QCOMPARE(widget->message(), QString("Scanning location: \n/lib"));
    // A message brings the pending value with it, without a return to the event loop.
    QCOMPARE(widget->value(), 3);
    progress.setValue(4);
    progress.setValue(10);
    // 10 is the end of the range, so it may not wait although 4 was set just before.
    QCOMPARE(widget->value(), 10);

    // A new progress starts without what the last one left pending.
    progress.setValue(5);
    progress.open("Checking integrity...", 20, "Validating 20 items. Please wait...");
    // Looked up again, as open() may have made another widget.
    widget = window.findChild<ScanProgressWidget*>();
    QVERIFY(widget);
    QTest::qWait(60);
    // Anything up to 0 passes; a leftover 5 from the first progress would not.
    QVERIFY(widget->value() <= 0);
}

QTEST_MAIN(tst_ScanProgressDialog)
#include "tst_ScanProgressDialog.moc"
