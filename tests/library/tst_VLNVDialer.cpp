/*
 * Tests the search form of the library view: four text boxes that narrow one another, and groups
 * of filter check boxes. Typing into a box sends its pattern, refills the boxes below it from the
 * item tree and sends their patterns too. init() builds a small tree of components and clears the
 * settings, and each test creates its own dialer. Tests of the text boxes hand the tree over with
 * setRootItem() where they need entries, and most of them record the signals with a TextRecorder.
 */
#include "LibraryFixture.h"

#include <library/LibraryItem.h>
#include <library/VLNVDialer.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;

class tst_VLNVDialer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void refreshSendsFourPatternsInOrder();
    void typedTextBecomesAPattern_data();
    void typedTextBecomesAPattern();
    void onlyTheAcceptedCharactersCanBeTyped();
    void boxesListMatchingChildrenOnceInTreeOrder();
    void unmatchedVendorKeepsTheLowerTexts();
    void refreshKeepsTypedTexts();
    void setFiltersSendsGroupByGroup();
    void getFiltersReadsTheBoxes();
    void clickedBoxSendsItsGroup();
    void hiddenStateSurvivesARestart();

private:
    // Relies on the combo boxes being found in the order they were created, which must stay the
    // order of the form.
    QComboBox* box(VLNVDialer& dialer, int row) const;
    static QStringList entries(const QComboBox* box);

    QTemporaryDir settingsDir_;
    // Dialers receive the bare pointer. They are local to the tests, so the tree outlives them;
    // init() replaces it only between tests.
    QScopedPointer<LibraryItem> root_;
};

void tst_VLNVDialer::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_VLNVDialer::init()
{
    // Removes the hidden state stored by an earlier test, which a new dialer would otherwise pick
    // up. The settings are the temporary ones from initTestCase().
    QSettings().clear();
    root_.reset(new LibraryItem(QStringLiteral("root"), nullptr));
    // "acme" and "ACME" differ only in case and both hold a library "ip"; the tests for case and
    // for duplicates build on this.
    for (const char* text : {"acme:ip:uart:1.0", "acme:ip:uart:2.0", "acme:ip:spi:1.0", "ACME:ip:timer:1.0",
             "beta:bus:apb:1.0", "acme:cpu:core:1.0"})
    {
        root_->createChild(VLNV(VLNV::COMPONENT, QString::fromLatin1(text), ":"), LibraryItem::ROOT);
    }
}

// Boxes in form order: vendor, library, name, version.
QComboBox* tst_VLNVDialer::box(VLNVDialer& dialer, int row) const
{
    return dialer.findChildren<QComboBox*>().at(row);
}

QStringList tst_VLNVDialer::entries(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
    {
        texts.append(box->itemText(i));
    }
    return texts;
}

namespace
{
// Records the four text signals of the dialer in one list, "kind=pattern".
struct TextRecorder
{
    // The lambdas keep a pointer to this recorder, so it must stay where it was constructed and
    // not be copied.
    explicit TextRecorder(VLNVDialer& dialer)
    {
        QObject::connect(&dialer, &VLNVDialer::vendorChanged, [this](const QString& t) { log << "vendor=" + t; });
        QObject::connect(&dialer, &VLNVDialer::libraryChanged, [this](const QString& t) { log << "library=" + t; });
        QObject::connect(&dialer, &VLNVDialer::nameChanged, [this](const QString& t) { log << "name=" + t; });
        QObject::connect(&dialer, &VLNVDialer::versionChanged, [this](const QString& t) { log << "version=" + t; });
    }
    QStringList log;
};
}

void tst_VLNVDialer::refreshSendsFourPatternsInOrder()
{
    VLNVDialer dialer;
    TextRecorder recorder(dialer);
    dialer.setRootItem(root_.data());
    // Setting the tree sends a full round by itself, and an empty box stands for "*".
    QCOMPARE(recorder.log, QStringList({"vendor=*", "library=*", "name=*", "version=*"}));

    recorder.log.clear();
    dialer.refreshLibrary();
    QCOMPARE(recorder.log, QStringList({"vendor=*", "library=*", "name=*", "version=*"}));
}

void tst_VLNVDialer::typedTextBecomesAPattern_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    // Text without a wildcard at its end is taken as a beginning: "ac" becomes "ac*". The empty
    // boxes below send "*".
    QTest::newRow("two letters get an asterisk") << 0 << "ac"
        << QStringList({"vendor=ac*", "library=*", "name=*", "version=*"});
    // A closing question mark is kept as the end, so no asterisk follows it.
    QTest::newRow("question mark ends the pattern") << 0 << "ac?"
        << QStringList({"vendor=ac?", "library=*", "name=*", "version=*"});
    // The cascade runs downwards only: a change of the library sends no vendor pattern.
    QTest::newRow("library cascades below") << 1 << "ip" << QStringList({"library=ip*", "name=*", "version=*"});
    QTest::newRow("name sends the kept version") << 2 << "u" << QStringList({"name=u*", "version=*"});
    QTest::newRow("version alone") << 3 << "1." << QStringList({"version=1.*"});
}

void tst_VLNVDialer::typedTextBecomesAPattern()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    VLNVDialer dialer;
    dialer.setRootItem(root_.data());
    // Created after setRootItem(), so that the first round of patterns is not in the log.
    TextRecorder recorder(dialer);
    QTest::keyClicks(box(dialer, row)->lineEdit(), typed);
    // Each keystroke cascades; the last one shows the whole pattern.
    QCOMPARE(recorder.log.mid(recorder.log.size() - expected.size()), expected);
}

void tst_VLNVDialer::onlyTheAcceptedCharactersCanBeTyped()
{
    VLNVDialer dialer;
    QComboBox* vendor = box(dialer, 0);
    // The space, the slash and the dollar sign are dropped one by one while the rest of the typing
    // goes on. Both wildcards are accepted.
    QTest::keyClicks(vendor->lineEdit(), "a b/c$d:e_f-g.h*i?");
    QCOMPARE(vendor->currentText(), QString("abcd:e_f-g.h*i?"));
}

void tst_VLNVDialer::boxesListMatchingChildrenOnceInTreeOrder()
{
    VLNVDialer dialer;
    dialer.setRootItem(root_.data());
    // The empty entry comes first, and vendors that differ only in case are listed separately.
    QCOMPARE(entries(box(dialer, 0)), QStringList({"", "acme", "ACME", "beta"}));
    // "ip" under acme and ACME is listed once.
    QCOMPARE(entries(box(dialer, 1)), QStringList({"", "ip", "cpu", "bus"}));

    QTest::keyClicks(box(dialer, 0)->lineEdit(), "acme");
    QCOMPARE(entries(box(dialer, 1)), QStringList({"", "ip", "cpu"}));
    // "timer" exists only under "ACME", so the typed "acme" matches without regard to case. It
    // comes last because the tree is walked vendor by vendor.
    QCOMPARE(entries(box(dialer, 2)), QStringList({"", "uart", "spi", "core", "timer"}));

    QTest::keyClicks(box(dialer, 2)->lineEdit(), "uart");
    QCOMPARE(entries(box(dialer, 3)), QStringList({"", "1.0", "2.0"}));
}

void tst_VLNVDialer::unmatchedVendorKeepsTheLowerTexts()
{
    VLNVDialer dialer;
    dialer.setRootItem(root_.data());
    QTest::keyClicks(box(dialer, 1)->lineEdit(), "ip");
    QTest::keyClicks(box(dialer, 3)->lineEdit(), "1");

    TextRecorder recorder(dialer);
    QTest::keyClicks(box(dialer, 0)->lineEdit(), "zz");
    for (int row : {1, 2, 3})
    {
        // No vendor matches "zz*", which leaves only the empty entry in the lists below.
        QCOMPARE(entries(box(dialer, row)), QStringList({""}));
    }
    QCOMPARE(box(dialer, 1)->currentText(), QString("ip"));
    QCOMPARE(box(dialer, 3)->currentText(), QString("1"));
    // The last four entries belong to the second "z". The kept texts are still sent as patterns,
    // so they apply again once a vendor matches.
    QCOMPARE(recorder.log.mid(recorder.log.size() - 4),
        QStringList({"vendor=zz*", "library=ip*", "name=*", "version=1*"}));
}

void tst_VLNVDialer::refreshKeepsTypedTexts()
{
    VLNVDialer dialer;
    dialer.setRootItem(root_.data());
    QTest::keyClicks(box(dialer, 0)->lineEdit(), "be");
    // Starts with "be" like "beta". The dialer is told of the new child only through the refresh
    // below.
    root_->createChild(VLNV(VLNV::COMPONENT, "berry", "x", "y", "1.0"), LibraryItem::ROOT);

    TextRecorder recorder(dialer);
    dialer.refreshLibrary();
    QCOMPARE(box(dialer, 0)->currentText(), QString("be"));
    // Library "bus" comes from "beta" and "x" from the new "berry", both found by the kept text
    // "be".
    QCOMPARE(entries(box(dialer, 1)), QStringList({"", "bus", "x"}));
    // The whole log is compared: one refresh sends exactly one round.
    QCOMPARE(recorder.log, QStringList({"vendor=be*", "library=*", "name=*", "version=*"}));
}

void tst_VLNVDialer::setFiltersSendsGroupByGroup()
{
    VLNVDialer dialer;
    QStringList order;
    Utils::FilterOptions received;
    connect(&dialer, &VLNVDialer::typeChanged, this, [&](const Utils::TypeOptions& o) { order << "type"; received.type = o; });
    connect(&dialer, &VLNVDialer::implementationChanged, this,
        [&](const Utils::ImplementationOptions& o) { order << "implementation"; received.implementation = o; });
    connect(&dialer, &VLNVDialer::hierarchyChanged, this,
        [&](const Utils::HierarchyOptions& o) { order << "hierarchy"; received.hierarchy = o; });
    connect(&dialer, &VLNVDialer::firmnessChanged, this,
        [&](const Utils::FirmnessOptions& o) { order << "firmness"; received.firmness = o; });

    Utils::FilterOptions options;
    // One or two flags in each group differ from the dialer's initial state, so every group has
    // something to carry over.
    options.type.catalogs_ = false;
    options.type.advanced_ = true;
    options.implementation.sw_ = false;
    options.hierarchy.soc_ = false;
    options.firmness.fixed_ = false;
    dialer.setFilters(options);

    // Each group is sent once, in this order, even though all four are set by a single call.
    QCOMPARE(order, QStringList({"type", "implementation", "hierarchy", "firmness"}));
    // The flag left alone is checked next to the changed ones, to show that the others in the
    // group are not disturbed.
    QVERIFY(!received.type.catalogs_ && received.type.advanced_ && received.type.components_);
    QVERIFY(!received.implementation.sw_ && received.implementation.hw_);
    QVERIFY(!received.hierarchy.soc_ && received.hierarchy.ip_);
    QVERIFY(!received.firmness.fixed_ && received.firmness.templates_);

    const Utils::FilterOptions read = dialer.getFilters();
    QVERIFY(!read.type.catalogs_ && read.type.advanced_);
    QVERIFY(!read.implementation.sw_ && !read.hierarchy.soc_ && !read.firmness.fixed_);
}

void tst_VLNVDialer::getFiltersReadsTheBoxes()
{
    VLNVDialer dialer;
    Utils::FilterOptions options = dialer.getFilters();
    QVERIFY(options.type.components_ && options.type.buses_ && options.type.catalogs_ && options.type.apis_);
    // The one type filter checked here that starts switched off.
    QVERIFY(!options.type.advanced_);
    QVERIFY(options.implementation.hw_ && options.implementation.sw_ && options.implementation.system_);
    QVERIFY(options.hierarchy.flat_ && options.hierarchy.ip_ && options.firmness.templates_ && options.firmness.fixed_);

    for (QCheckBox* check : dialer.findChildren<QCheckBox*>())
    {
        // Check boxes are found by their label, so a changed label needs a change here as well.
        if (check->text() == "HW")
        {
            check->setChecked(false);
        }
    }
    QVERIFY(!dialer.getFilters().implementation.hw_);
}

void tst_VLNVDialer::clickedBoxSendsItsGroup()
{
    VLNVDialer dialer;
    dialer.show();
    QSignalSpy types(&dialer, &VLNVDialer::typeChanged);
    QCheckBox* catalog = nullptr;
    for (QCheckBox* check : dialer.findChildren<QCheckBox*>())
    {
        if (check->text() == "Catalog")
        {
            catalog = check;
        }
    }
    // Ends the test here if no box has this label, before the null pointer is used.
    QVERIFY(catalog);
    catalog->click();
    QCOMPARE(types.count(), 1);
    const auto options = types.first().first().value<Utils::TypeOptions>();
    // The signal carries the complete group and not just the clicked box: components_ arrives
    // still set.
    QVERIFY(!options.catalogs_ && options.components_);
}

void tst_VLNVDialer::hiddenStateSurvivesARestart()
{
    {
        // The inner scope destroys the first dialer before the second is made, as at the end of a
        // session.
        VLNVDialer dialer;
        QVERIFY(!dialer.optionsHidden());
        // The dialer is never shown, so isVisible() would be false either way; isHidden() tells
        // whether the filters were hidden explicitly.
        QVERIFY(!dialer.findChild<FilterWidget*>()->isHidden());
        dialer.findChild<QPushButton*>()->click();
        QVERIFY(dialer.optionsHidden());
        QVERIFY(dialer.findChild<FilterWidget*>()->isHidden());
    }
    QCOMPARE(QSettings().value("FilterWidget/Hidden").toBool(), true);

    VLNVDialer restarted;
    QVERIFY(restarted.optionsHidden());
    QVERIFY(restarted.findChild<FilterWidget*>()->isHidden());
    // Icons cannot be compared directly, so both are drawn at the same size and compared as
    // images.
    const QImage shown = restarted.findChild<QPushButton*>()->icon().pixmap(24, 10).toImage();
    const QImage down = QIcon(":/icons/common/graphics/triangle_arrow_down.png").pixmap(24, 10).toImage();
    // Two null images would be equal, so a missing icon resource has to fail here first.
    QVERIFY(!down.isNull());
    QCOMPARE(shown, down);
}

QTEST_MAIN(tst_VLNVDialer)
#include "tst_VLNVDialer.moc"
