/*
 * Checks the filter both library views build on: matching vendor and version patterns, passing or
 * failing components by their attributes, and sorting without regard to case. The pattern and
 * option tests set a filter through its change handlers and then ask its check methods directly,
 * without any model. The sorting test alone attaches a source model, and it switches the default
 * locale around the sort and puts it back afterwards.
 */
#include <library/LibraryFilter.h>

#include <docmodel/designconfiguration/ComDefinition.h>

#include <QStandardItemModel>
#include <QtTest>

class tst_LibraryFilter : public QObject
{
    Q_OBJECT

private slots:
    void freshFilterPassesEverything();
    void patterns_data();
    void patterns();
    void componentOptions_data();
    void componentOptions();
    void sortsIgnoringCase_data();
    void sortsIgnoringCase();
};

void tst_LibraryFilter::freshFilterPassesEverything()
{
    LibraryFilter filter;
    // Empty fields must pass a fresh filter too; an empty list fails, since it holds no document
    // that could match.
    QVERIFY(filter.checkVLNVs({VLNV(VLNV::COMPONENT, "", "", "", "")}));
    QVERIFY(!filter.checkVLNVs({}));
    QVERIFY(filter.vendorText().isEmpty());
    QVERIFY(!filter.type().advanced_);
}

void tst_LibraryFilter::patterns_data()
{
    QTest::addColumn<QString>("vendorPattern");
    QTest::addColumn<QString>("versionPattern");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepted");

    // The columns are vendor pattern, version pattern, vendor, version and result. Matching
    // ignores case but covers the whole text: ac* takes ACME yet not tacme, and acme does not take
    // acme2.
    QTest::newRow("prefix in another case") << "ac*" << "*" << "ACME" << "1.0" << true;
    QTest::newRow("letters further on") << "ac*" << "*" << "tacme" << "1.0" << false;
    QTest::newRow("question mark takes one") << "*" << "1.?" << "acme" << "1.5" << true;
    // A question mark stands for exactly one character, so 1.? takes 1.5 and refuses 1.55.
    QTest::newRow("question mark takes no more") << "*" << "1.?" << "acme" << "1.55" << false;
    QTest::newRow("whole text must match") << "acme" << "*" << "acme2" << "1.0" << false;
}

void tst_LibraryFilter::patterns()
{
    QFETCH(QString, vendorPattern);
    QFETCH(QString, versionPattern);
    QFETCH(QString, vendor);
    QFETCH(QString, version);
    QFETCH(bool, accepted);

    LibraryFilter filter;
    filter.onVendorChanged(vendorPattern);
    filter.onVersionChanged(versionPattern);
    QCOMPARE(filter.vendorText(), vendorPattern);
    // Each row's patterns refuse this document, ac* and acme by its vendor and 1.? by its version.
    // An accepted list therefore shows that one matching document is enough, wherever it stands.
    const VLNV other(VLNV::COMPONENT, "zzz", "l", "n", "9.99");
    QCOMPARE(filter.checkVLNVs({other, VLNV(VLNV::COMPONENT, vendor, "l", "n", version)}), accepted);
}

void tst_LibraryFilter::componentOptions_data()
{
    QTest::addColumn<int>("implementation");
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<int>("firmness");
    QTest::addColumn<bool>("hasSystemViews");
    QTest::addColumn<bool>("hwFlag");
    QTest::addColumn<bool>("allOtherFlags");
    QTest::addColumn<bool>("implementationPasses");
    QTest::addColumn<bool>("hierarchyPasses");
    QTest::addColumn<bool>("firmnessPasses");

    // Below zero, so the test skips the setters and the document keeps the attributes it was
    // constructed with.
    const int unset = -1;
    QTest::newRow("no attributes: flat and mutable") << unset << unset << unset << false << true << true
        << true << true << true;
    // The software flag is off, so the implementation check fails. Hierarchy and firmness still
    // pass although they hold the end markers of their enumerations, as those two checks do not
    // apply to software.
    QTest::newRow("SW passes whatever its attributes") << int(CorvenaAttribute::SW) << int(CorvenaAttribute::HIERARCHY_COUNT)
        << int(CorvenaAttribute::FIRMNESS_COUNT) << false << true << false << false << true << true;
    // The hardware flag is off, but the component has system views and the system flag is on, and
    // that is enough to pass.
    QTest::newRow("HW with system views, HW flag off") << int(CorvenaAttribute::HW) << int(CorvenaAttribute::IP)
        << int(CorvenaAttribute::FIXED) << true << false << true << true << true << true;
    // Differs from the row above in having no system views. The system flag is on here as well,
    // through allOtherFlags, yet it must not help a component without such views.
    QTest::newRow("HW without system views, HW flag off") << int(CorvenaAttribute::HW) << int(CorvenaAttribute::IP)
        << int(CorvenaAttribute::FIXED) << false << false << true << false << true << true;
    // The end marker stands for no firmness at all, which fails for hardware even with all
    // firmness flags on.
    QTest::newRow("HW firmness unset fails") << int(CorvenaAttribute::HW) << int(CorvenaAttribute::CHIP)
        << int(CorvenaAttribute::FIRMNESS_COUNT) << false << true << true << true << true << false;
    // Board and template are the two flags switched off, so hierarchy and firmness fail while the
    // hardware flag still lets the implementation pass.
    QTest::newRow("HW with the flags off") << int(CorvenaAttribute::HW) << int(CorvenaAttribute::BOARD)
        << int(CorvenaAttribute::TEMPLATE) << false << true << false << true << false << false;
}

void tst_LibraryFilter::componentOptions()
{
    QFETCH(int, implementation);
    QFETCH(int, hierarchy);
    QFETCH(int, firmness);
    QFETCH(bool, hasSystemViews);
    QFETCH(bool, hwFlag);
    QFETCH(bool, allOtherFlags);
    QFETCH(bool, implementationPasses);
    QFETCH(bool, hierarchyPasses);
    QFETCH(bool, firmnessPasses);

    ComDefinition document(VLNV(VLNV::COMPONENT, "v", "l", "n", "1"));
    if (implementation >= 0)
    {
        document.setImplementation(CorvenaAttribute::Implementation(implementation));
        document.setHierarchy(CorvenaAttribute::ProductHierarchy(hierarchy));
        document.setFirmness(CorvenaAttribute::Firmness(firmness));
    }

    LibraryFilter filter;
    Utils::ImplementationOptions implementations;
    implementations.hw_ = hwFlag;
    implementations.sw_ = allOtherFlags;
    // Also on whenever the component has system views, so the row with the hardware flag off can
    // pass by this flag alone.
    implementations.system_ = allOtherFlags || hasSystemViews;
    filter.onImplementationChanged(implementations);
    Utils::HierarchyOptions hierarchies;
    hierarchies.board_ = allOtherFlags;
    filter.onHierarchyChanged(hierarchies);
    Utils::FirmnessOptions firmnesses;
    firmnesses.templates_ = allOtherFlags;
    filter.onFirmnessChanged(firmnesses);

    QCOMPARE(filter.checkImplementation(document, hasSystemViews), implementationPasses);
    QCOMPARE(filter.checkHierarchy(document), hierarchyPasses);
    QCOMPARE(filter.checkFirmness(document), firmnessPasses);
}

QTEST_MAIN(tst_LibraryFilter)
#include "tst_LibraryFilter.moc"

void tst_LibraryFilter::sortsIgnoringCase_data()
{
    QTest::addColumn<QLocale>("locale");

    // A fresh machine has only the C locale, where code points would put capitals first.
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void tst_LibraryFilter::sortsIgnoringCase()
{
    QFETCH(QLocale, locale);

    // A default-constructed QLocale copies the current default. It is put back before the
    // comparison, because a failing QCOMPARE leaves the function at once and would carry the
    // test's locale into later tests.
    const QLocale previous;
    QLocale::setDefault(locale);
    QStandardItemModel source;
    for (const char* text : {"Gamma", "beta", "Delta", "alpha"})
    {
        source.appendRow(new QStandardItem(QString::fromLatin1(text)));
    }
    LibraryFilter filter;
    filter.setSourceModel(&source);
    filter.sort(0);
    QLocale::setDefault(previous);

    QStringList order;
    for (int row = 0; row < filter.rowCount(); ++row)
    {
        order.append(filter.index(row, 0).data().toString());
    }
    // Plain code point order would give Delta, Gamma, alpha, beta instead.
    QCOMPARE(order, QStringList({"alpha", "beta", "Delta", "Gamma"}));
}
