/*
 * Tests a colour swatch and a bold heading label through their getters, palettes, child label and
 * signal. Neither widget is shown: the colour is read from the palette, not from painted pixels.
 */
#include <common/ColorBox.h>
#include <common/SummaryLabel.h>

#include <QSignalSpy>
#include <QtTest>

// The swatch and the summary heading: the two small display widgets of the editor pages.
class tst_ColorBox : public QObject
{
    Q_OBJECT

private slots:
    void swatchPaintsItsColour();
    void onlyLeftPressClicks();
    void summaryLabelIsBoldAtSameSize();
};

void tst_ColorBox::swatchPaintsItsColour()
{
    ColorBox box(QSize(40, 20));
    QCOMPARE(box.size(), QSize(40, 20));
    // Before a colour is set, color() has to agree with the palette's background.
    QCOMPARE(box.color(), box.palette().color(box.backgroundRole()));
    QVERIFY(box.autoFillBackground());

    box.setColor(QColor(165, 195, 239));
    QCOMPARE(box.color(), QColor(165, 195, 239));
    QCOMPARE(box.palette().color(box.backgroundRole()), QColor(165, 195, 239));

    box.setText("M");
    box.setTextColor(Qt::red);
    // The text is shown by a child QLabel, so its alignment and colour are checked there.
    auto* label = box.findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("M"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void tst_ColorBox::onlyLeftPressClicks()
{
    ColorBox box(QSize(20, 20));
    QSignalSpy spy(&box, &ColorBox::clicked);
    // The right button goes first, so the single signal counted afterwards can only come from the
    // left one.
    QTest::mousePress(&box, Qt::RightButton);
    QCOMPARE(spy.count(), 0);
    QTest::mousePress(&box, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void tst_ColorBox::summaryLabelIsBoldAtSameSize()
{
    QWidget parent;
    const QFont plain = parent.font();
    SummaryLabel label("Summary", &parent);
    QCOMPARE(label.text(), QStringLiteral("Summary"));
    QCOMPARE(label.font().weight(), 75);
    // The label is made bold without changing the size, measured against its parent's font.
    QCOMPARE(label.font().pointSizeF(), plain.pointSizeF());
}

QTEST_MAIN(tst_ColorBox)
#include "tst_ColorBox.moc"
