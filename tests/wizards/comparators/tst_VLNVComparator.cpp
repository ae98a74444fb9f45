/*
 * Turns four-part identity texts into VLNV objects, compares them and reads the resulting record
 * back as text. A row gives both identities, the expected record and the expected change texts, of
 * which only the modified identity has one.
 */
#include "ComparatorFixtures.h"

#include <wizards/comparators/VLNVComparator.h>

#include <QtTest>

using namespace ComparatorFixtures;

// Identities compare without regard to letter case; empty ones count as added or removed.
class tst_VLNVComparator : public QObject
{
    Q_OBJECT

private slots:
    void diff_data();
    void diff();
};

void tst_VLNVComparator::diff_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("letter case only") << "acme.example:ip:uart:1.0" << "ACME.example:IP:Uart:1.0"
                                      << QStringList({"vlnv Unchanged"}) << QStringList();
    // Splitting ::: keeps the empty parts and gives four empty strings, so parts.at(3) is still in
    // range and the VLNV is built with four empty fields.
    QTest::newRow("empty reference") << ":::" << "acme.example:ip:uart:1.0" << QStringList({"vlnv Added"})
                                     << QStringList();
    QTest::newRow("empty subject") << "acme.example:ip:uart:1.0" << ":::" << QStringList({"vlnv Removed"})
                                   << QStringList();
    QTest::newRow("new version") << "acme.example:ip:uart:1.0" << "acme.example:ip:uart:2.0"
                                 << QStringList({"vlnv Modified"})
                                 << QStringList({"vlnv: acme.example:ip:uart:1.0 -> acme.example:ip:uart:2.0"});
}

void tst_VLNVComparator::diff()
{
    QFETCH(QString, reference);
    QFETCH(QString, subject);
    QFETCH(QStringList, records);
    QFETCH(QStringList, changes);
    auto toVlnv = [](const QString& text) {
        const QStringList parts = text.split(':');
        return QSharedPointer<VLNV>::create(VLNV::COMPONENT, parts.at(0), parts.at(1), parts.at(2), parts.at(3));
    };
    const auto diffs = VLNVComparator().diff(toVlnv(reference), toVlnv(subject));
    QCOMPARE(describe(diffs), records);
    // The record carries no element name, which is why the expected texts end after the kind of
    // change, as in vlnv Added.
    QVERIFY(diffs.first()->getName().isEmpty());
    QCOMPARE(describeChanges(*diffs.first()), changes);
}

QTEST_MAIN(tst_VLNVComparator)
#include "tst_VLNVComparator.moc"
