/*
 * Checks a view directly, without XML: which references make it hierarchical, how an environment
 * identifier is turned into text and found again, and what copying does. Two table tests cover the
 * first two points. The remaining tests change or compare objects through shared pointers, because
 * the identifiers live behind such pointers and a shallow copy would link two views.
 */
#include <docmodel/component/View.h>

#include <QtTest>

// Hierarchy, environment identifiers and copies of a view.
class tst_View : public QObject
{
    Q_OBJECT

private slots:
    void isHierarchical_data();
    void isHierarchical();
    void identifierText_data();
    void identifierText();
    void hasEnvIdentifierComparesContents();
    void copySharesNoIdentifier();
    void assignmentKeepsListObject();
};

namespace
{
// Each call creates a new object. Two identifiers with equal text therefore never have equal
// pointers, which the lookup test below relies on.
QSharedPointer<View::EnvironmentIdentifier> identifier(const QString& language, const QString& tool,
                                                       const QString& vendorSpecific)
{
    auto result = QSharedPointer<View::EnvironmentIdentifier>::create();
    result->language = language;
    result->tool = tool;
    result->vendorSpecific = vendorSpecific;
    return result;
}
}

void tst_View::isHierarchical_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<bool>("hierarchical");

    QTest::newRow("new view") << "" << "" << "" << false;
    // A component instantiation alone does not make a view hierarchical. A reference to a design
    // or to a design configuration does, and either is enough without the other.
    QTest::newRow("component instantiation only") << "rtl" << "" << "" << false;
    QTest::newRow("design instantiation") << "" << "design" << "" << true;
    QTest::newRow("design configuration instantiation") << "" << "" << "config" << true;
}

void tst_View::isHierarchical()
{
    QFETCH(QString, component);
    QFETCH(QString, design);
    QFETCH(QString, configuration);
    QFETCH(bool, hierarchical);

    View view(QStringLiteral("v"));
    view.setComponentInstantiationRef(component);
    view.setDesignInstantiationRef(design);
    view.setDesignConfigurationInstantiationRef(configuration);
    QCOMPARE(view.isHierarchical(), hierarchical);
}

void tst_View::identifierText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("vendorSpecific");
    QTest::addColumn<QString>("text");

    // The two colons stay even when the parts are empty, so the position of a part tells which one
    // it is: verilog::x has no tool.
    QTest::newRow("empty") << "" << "" << "" << "::";
    QTest::newRow("empty tool") << "verilog" << "" << "x" << "verilog::x";
    // The asterisk is carried over as plain text.
    QTest::newRow("all parts") << "vhdl" << "*Simulation" << "v1" << "vhdl:*Simulation:v1";
}

void tst_View::identifierText()
{
    QFETCH(QString, language);
    QFETCH(QString, tool);
    QFETCH(QString, vendorSpecific);
    QFETCH(QString, text);

    QCOMPARE(identifier(language, tool, vendorSpecific)->toString(), text);
}

void tst_View::hasEnvIdentifierComparesContents()
{
    View view;
    // A new view has no identifiers, and looking one up in it gives false.
    QVERIFY(!view.hasEnvIdentifier(identifier("a", "b", "c")));

    view.addEnvIdentifier(identifier("a", "b", "c"));
    // Adding does not filter out duplicates, so the list grows to two.
    view.addEnvIdentifier(identifier("a", "b", "c"));
    QCOMPARE(view.getEnvIdentifiers()->size(), 2);
    // The identifier asked for is a new object, so it can be found just by its contents. The three
    // checks after this change one part at a time: case matters in the language, and an empty
    // vendor part does not match c.
    QVERIFY(view.hasEnvIdentifier(identifier("a", "b", "c")));
    QVERIFY(!view.hasEnvIdentifier(identifier("A", "b", "c")));
    QVERIFY(!view.hasEnvIdentifier(identifier("a", "x", "c")));
    QVERIFY(!view.hasEnvIdentifier(identifier("a", "b", "")));
}

void tst_View::copySharesNoIdentifier()
{
    // Display name, presence and component reference are given values so that the copy can be
    // checked for more than its name.
    View source(QStringLiteral("rtl"), QStringLiteral("RTL"), QStringLiteral("d"));
    source.setIsPresent(QStringLiteral("1"));
    source.setComponentInstantiationRef(QStringLiteral("c"));
    source.addEnvIdentifier(identifier("verilog", "", ""));

    View copy(source);
    QCOMPARE(copy.displayName(), QStringLiteral("RTL"));
    QCOMPARE(copy.getIsPresent(), QStringLiteral("1"));
    QCOMPARE(copy.getComponentInstantiationRef(), QStringLiteral("c"));
    // The change goes through the pointer held by the copy. If the copy had taken over the
    // pointers, the tool in the source would change as well.
    copy.getEnvIdentifiers()->first()->tool = QStringLiteral("changed");
    // Adding to the copy tests the list itself, where the line before tests its element: the
    // source must still have one entry.
    copy.addEnvIdentifier(identifier("vhdl", "", ""));

    QCOMPARE(source.getEnvIdentifiers()->size(), 1);
    // QString treats a null and an empty string as equal, so this holds for the empty text passed
    // in above.
    QCOMPARE(source.getEnvIdentifiers()->first()->tool, QString());
}

void tst_View::assignmentKeepsListObject()
{
    View source(QStringLiteral("source"));
    source.addEnvIdentifier(identifier("a", "", ""));
    View target(QStringLiteral("target"));
    // The pointer is taken before the assignment to show that the target keeps its list object and
    // that earlier holders see the new contents.
    const auto held = target.getEnvIdentifiers();

    target = source;
    QCOMPARE(target.name(), QStringLiteral("source"));
    QCOMPARE(target.getEnvIdentifiers(), held);
    QCOMPARE(held->size(), 1);
    // The list is kept but its element is a new object, not the one belonging to the source.
    QVERIFY(held->first() != source.getEnvIdentifiers()->first());
}

QTEST_GUILESS_MAIN(tst_View)

#include "tst_View.moc"
