/*
 * Tests the dialog shown on exit and the splash screen. The countdown is driven by calling the
 * timer slot by name, so eleven ticks take no real time; the other tests set the check box,
 * measure the labels of the shown dialog or click the splash. The check box writes to the
 * application's QSettings, which the test reads back through an object of its own.
 */
#include <mainwindow/ExitScreen.h>
#include <mainwindow/SplashScreen.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QtTest>

class tst_ExitScreen : public QObject
{
    Q_OBJECT

private slots:
    void countdownClosesAfterElevenSeconds();
    void checkBoxStoresTheOppositeAtOnce();
    void everyTextFitsTheScreen();
    void splashClosesOnPress();
};

namespace
{
// Finds the label by its text, as it has no name to go by: empty before the first tick, "This
// window..." after it. Returns null if no label matches.
QLabel* countdownLabel(ExitScreen& screen)
{
    for (QLabel* label : screen.findChildren<QLabel*>())
    {
        if (label->text().isEmpty() || label->text().startsWith("This window"))
        {
            return label;
        }
    }
    return nullptr;
}
}

void tst_ExitScreen::countdownClosesAfterElevenSeconds()
{
    ExitScreen screen;
    QCOMPARE(screen.size(), QSize(600, 400));
    QLabel* label = countdownLabel(screen);
    QVERIFY(label);
    QVERIFY(label->text().isEmpty());

    QMetaObject::invokeMethod(&screen, "onTimerExpired");
    QCOMPARE(label->text(), QString("This window will close in 10 seconds"));
    // The first tick shows 10, and these nine bring the total to ten. The dialog is still open
    // then, its result still at Rejected; the eleventh tick accepts it.
    for (int second = 2; second <= 10; ++second)
    {
        QMetaObject::invokeMethod(&screen, "onTimerExpired");
    }
    QCOMPARE(screen.result(), int(QDialog::Rejected));
    QMetaObject::invokeMethod(&screen, "onTimerExpired");
    QCOMPARE(screen.result(), int(QDialog::Accepted));
}

void tst_ExitScreen::checkBoxStoresTheOppositeAtOnce()
{
    ExitScreen screen;
    QCheckBox* box = screen.findChild<QCheckBox*>();
    QVERIFY(box);
    QCOMPARE(box->text(), QString("Do not show this window again"));

    box->setChecked(true);
    // The default passed to value() is the opposite of what is expected, so a key that was never
    // written fails the test. The second check does the same with false.
    QCOMPARE(QSettings().value("General/showExitScreen", true).toBool(), false);
    box->setChecked(false);
    QCOMPARE(QSettings().value("General/showExitScreen", false).toBool(), true);
}

void tst_ExitScreen::everyTextFitsTheScreen()
{
    ExitScreen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // One tick fills the countdown label, which would otherwise be measured empty. Activating the
    // layout then applies the new sizes at once instead of on a later event.
    QMetaObject::invokeMethod(&screen, "onTimerExpired");
    screen.layout()->activate();
    for (QLabel* label : screen.findChildren<QLabel*>())
    {
        const QRect place = label->geometry();
        const QString what = label->text() + QString(" at %1,%2 %3x%4").arg(place.x()).arg(place.y())
            .arg(place.width()).arg(place.height());
        QVERIFY2(screen.rect().contains(place), qPrintable(what));
        // Its whole text shows: wrapped to the label's width it needs no more than the label's height.
        const int needed = label->wordWrap() ? label->heightForWidth(place.width()) : label->sizeHint().height();
        QVERIFY2(label->sizeHint().width() <= place.width() || label->wordWrap(), qPrintable(what));
        QVERIFY2(needed <= place.height(), qPrintable(what));
    }
}

void tst_ExitScreen::splashClosesOnPress()
{
    SplashScreen splash("3.4.0 64-bit");
    QCOMPARE(splash.pixmap().size(), QSize(600, 400));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // The point lies inside the 600x400 picture, so the press reaches the splash itself.
    QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(tst_ExitScreen)
#include "tst_ExitScreen.moc"
