/*
 * Parses an XML fragment into a driver, writes the driver out again and compares the bytes, so
 * element order, attribute order and the form of empty elements all count. The reader and the
 * writer are tested together through two small helpers, with the expected text given in full for
 * each row. The other tests work on driver objects directly: one checks that assignment and
 * copying give separate clock units, the other that a null unit can be written.
 */
#include "XmlFixture.h"

#include <docmodel/common/ClockUnit.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/OtherClockDriverReader.h>
#include <docmodel/component/OtherClockDriverWriter.h>

#include <QtTest>

// Reading and writing back "ipxact:otherClockDriver", and the independence of copied units.
class tst_OtherClockDriverWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void assignmentReleasesOldUnits();
    void nullUnitIsWrittenEmpty();
};

namespace
{
QSharedPointer<OtherClockDriver> read(const QByteArray& xml)
{
    // The document is held here so that it stays alive while the reader walks the parsed element.
    QDomDocument document;
    return OtherClockDriverReader().createOtherClockDriverFrom(XmlFixture::parse(xml, document));
}

QByteArray write(QSharedPointer<OtherClockDriver> driver)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) {
        OtherClockDriverWriter().writeOtherClockDriver(writer, driver);
    });
}

// The four child elements in the order the writer gives them, with the pulse value between offset
// and duration. Empty elements have a start and an end tag and carry no units attribute.
const QByteArray EMPTY_PARTS = "<ipxact:clockPeriod></ipxact:clockPeriod><ipxact:clockPulseOffset>"
                               "</ipxact:clockPulseOffset><ipxact:clockPulseValue></ipxact:clockPulseValue>"
                               "<ipxact:clockPulseDuration></ipxact:clockPulseDuration>";
}

void tst_OtherClockDriverWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("name only gives all four elements, empty")
        << QByteArray("<ipxact:otherClockDriver clockName=\"clk\"/>")
        << "<ipxact:otherClockDriver clockName=\"clk\">" + EMPTY_PARTS + "</ipxact:otherClockDriver>";
    // An absent clock name is still written as an empty attribute, while an absent clock source,
    // as in the row above, is left out.
    QTest::newRow("missing name is written empty, source after name")
        << QByteArray("<ipxact:otherClockDriver clockSource=\"pll\"/>")
        << "<ipxact:otherClockDriver clockName=\"\" clockSource=\"pll\">" + EMPTY_PARTS +
            "</ipxact:otherClockDriver>";
    // The children are given in reverse order and come back in the writer's fixed order. The unit
    // "us" is lost on the way, but its value 5 is kept.
    QTest::newRow("units ns and ps kept, others dropped")
        << QByteArray("<ipxact:otherClockDriver clockName=\"clk\"><ipxact:clockPulseDuration units=\"us\">5"
                      "</ipxact:clockPulseDuration><ipxact:clockPulseValue>1</ipxact:clockPulseValue>"
                      "<ipxact:clockPulseOffset units=\"ps\">0</ipxact:clockPulseOffset>"
                      "<ipxact:clockPeriod units=\"ns\">10</ipxact:clockPeriod></ipxact:otherClockDriver>")
        << QByteArray("<ipxact:otherClockDriver clockName=\"clk\"><ipxact:clockPeriod units=\"ns\">10"
                      "</ipxact:clockPeriod><ipxact:clockPulseOffset units=\"ps\">0</ipxact:clockPulseOffset>"
                      "<ipxact:clockPulseValue>1</ipxact:clockPulseValue><ipxact:clockPulseDuration>5"
                      "</ipxact:clockPulseDuration></ipxact:otherClockDriver>");
}

void tst_OtherClockDriverWriter::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(write(read(input)), expected);
}

void tst_OtherClockDriverWriter::assignmentReleasesOldUnits()
{
    OtherClockDriver source(QStringLiteral("clk"));
    source.getClockPeriod()->setValue(QStringLiteral("10"));
    source.getClockPeriod()->setTimeUnit(ClockUnit::NS);

    OtherClockDriver target;
    // Keeps the target's first unit alive past the assignment so that it can be examined
    // afterwards.
    const QSharedPointer<ClockUnit> oldPeriod = target.getClockPeriod();
    target = source;

    // An empty value shows that the assignment gave the target a new unit and did not write "10"
    // into the old one.
    QVERIFY(oldPeriod->getValue().isEmpty());
    QVERIFY(target.getClockPeriod() != source.getClockPeriod());
    QCOMPARE(target.getClockPeriod()->getValue(), QStringLiteral("10"));
    QCOMPARE(target.getClockPeriod()->getTimeUnit(), ClockUnit::NS);

    // The copy constructor must also duplicate the units: setting 20 in the copy leaves 10 in the
    // source.
    OtherClockDriver copy(source);
    copy.getClockPeriod()->setValue(QStringLiteral("20"));
    QCOMPARE(source.getClockPeriod()->getValue(), QStringLiteral("10"));
}

void tst_OtherClockDriverWriter::nullUnitIsWrittenEmpty()
{
    QSharedPointer<OtherClockDriver> driver(new OtherClockDriver(QStringLiteral("clk")));
    driver->setClockPeriod(QSharedPointer<ClockUnit>());

    // A null period gives the same output as one that was never set, so the element is not
    // skipped.
    QCOMPARE(write(driver), "<ipxact:otherClockDriver clockName=\"clk\">" + EMPTY_PARTS + "</ipxact:otherClockDriver>");
}

QTEST_GUILESS_MAIN(tst_OtherClockDriverWriter)
#include "tst_OtherClockDriverWriter.moc"
