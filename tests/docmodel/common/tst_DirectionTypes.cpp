/*
 * Converts direction texts to the enumeration, mirrors the result and turns it back into text,
 * with one data row per case. Mirroring swaps in and out and leaves the remaining directions as
 * they are.
 */
#include <docmodel/common/DirectionTypes.h>

#include <QtTest>

class tst_DirectionTypes : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void tst_DirectionTypes::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("mirrored");

    QTest::newRow("in") << "in" << int(DirectionTypes::IN) << int(DirectionTypes::OUT);
    QTest::newRow("out") << "out" << int(DirectionTypes::OUT) << int(DirectionTypes::IN);
    QTest::newRow("inout") << "inout" << int(DirectionTypes::INOUT) << int(DirectionTypes::INOUT);
    QTest::newRow("phantom") << "phantom" << int(DirectionTypes::PHANTOM) << int(DirectionTypes::PHANTOM);
    // Matching is exact: neither a difference in case nor a leading blank is forgiven.
    QTest::newRow("upper case") << "IN" << int(DirectionTypes::DIRECTION_INVALID)
                                << int(DirectionTypes::DIRECTION_INVALID);
    QTest::newRow("padded") << " out" << int(DirectionTypes::DIRECTION_INVALID)
                            << int(DirectionTypes::DIRECTION_INVALID);
}

void tst_DirectionTypes::texts()
{
    QFETCH(QString, text);
    QFETCH(int, direction);
    QFETCH(int, mirrored);

    // The second argument is the result for a text that matches no direction.
    const auto value = DirectionTypes::str2Direction(text, DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(int(value), direction);
    QCOMPARE(int(DirectionTypes::convert2Mirrored(value)), mirrored);
    // An invalid direction has no text, so " out" comes back as an empty string and not as it was
    // given.
    QCOMPARE(DirectionTypes::direction2Str(value),
        direction == DirectionTypes::DIRECTION_INVALID ? QString() : text);
}

QTEST_GUILESS_MAIN(tst_DirectionTypes)
#include "tst_DirectionTypes.moc"
