/*
 * Alters one thing in a view and checks both the verdict and the text of the difference. Reference
 * and subject come from two calls of hierarchicalView, so they match at first but share no
 * identifiers. Each row names a change that the test applies to the subject, after which compare
 * must find them unequal and diff must give one record for the view rtl.
 */
#include "ComparatorFixtures.h"

#include <wizards/comparators/ViewComparator.h>

#include <QtTest>

using namespace ComparatorFixtures;

// The compared fields of a view and its difference texts.
class tst_ViewComparator : public QObject
{
    Q_OBJECT

private slots:
    void differences_data();
    void differences();
};

namespace
{
QSharedPointer<View::EnvironmentIdentifier> identifier(const QString& language, const QString& tool)
{
    auto result = QSharedPointer<View::EnvironmentIdentifier>::create();
    result->language = language;
    result->tool = tool;
    return result;
}

QSharedPointer<View> hierarchicalView()
{
    auto view = QSharedPointer<View>::create("rtl");
    view->addEnvIdentifier(identifier("verilog", "sim"));
    // The empty tool shows up as nothing between the colons: language, tool and vendor-specific
    // part are joined to vhdl::, and each identifier is followed by a comma and a blank.
    view->addEnvIdentifier(identifier("vhdl", ""));
    view->setComponentInstantiationRef("rtl_inst");
    view->setDesignInstantiationRef("design_inst");
    return view;
}
}

void tst_ViewComparator::differences_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("identifiers in another order")
        << "reorder" << QStringList({"environment identifiers: verilog:sim:, vhdl::,  -> vhdl::, verilog:sim:, "});
    QTest::newRow("identifier removed")
        << "remove all" << QStringList({"environment identifiers: verilog:sim:, vhdl::,  -> "});
    QTest::newRow("vendor-specific part counts") << "vendor"
        << QStringList({"environment identifiers: verilog:sim:, vhdl::,  -> verilog:sim:, vhdl::x, "});
    // One cleared reference gives two texts: without a design reference the view is no longer
    // hierarchical, although its component instantiation reference is still set.
    QTest::newRow("design reference cleared")
        << "clear design" << QStringList({"hierarchy: hierarchical -> non-hierarchical",
                                 "design instantiation reference: design_inst -> "});
    QTest::newRow("component instantiation reference")
        << "component" << QStringList({"component instantiation reference: rtl_inst -> gate_inst"});
    QTest::newRow("configuration reference") << "configuration"
        << QStringList({"design configuration instantiation reference:  -> config_inst"});
}

void tst_ViewComparator::differences()
{
    QFETCH(QString, change);
    QFETCH(QStringList, changes);
    auto reference = hierarchicalView();
    auto subject = hierarchicalView();
    ViewComparator comparator;
    QVERIFY(comparator.compare(reference, subject));

    // The pointer leads to the subject's own list, so moving, clearing or editing entries here
    // changes the subject itself, as the unequal verdict below requires.
    auto identifiers = subject->getEnvIdentifiers();
    if (change == "reorder") identifiers->move(0, 1);
    if (change == "remove all") identifiers->clear();
    if (change == "vendor") identifiers->at(1)->vendorSpecific = "x";
    if (change == "clear design") subject->setDesignInstantiationRef(QString());
    if (change == "component") subject->setComponentInstantiationRef("gate_inst");
    if (change == "configuration") subject->setDesignConfigurationInstantiationRef("config_inst");

    QVERIFY(!comparator.compare(reference, subject));
    const auto diffs = comparator.diff(reference, subject);
    QCOMPARE(describe(diffs), QStringList({"view Modified rtl"}));
    QCOMPARE(describeChanges(*diffs.first()), changes);
}

QTEST_MAIN(tst_ViewComparator)
#include "tst_ViewComparator.moc"
