/*
 * Builds a new TestLibrary in each test and questions it through its LibraryHandler. One test
 * takes a VLNV from each row and checks that it is present, valid, of the expected document type
 * and stored below the library's path. The others count the abstraction definitions listed under a
 * bus definition and read the vendor names at the top of the library tree.
 */
#include "support/TestLibrary.h"

#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>

#include <QtTest>

// The shared test library must hold what the widget and editor tests rely on.
class tst_TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    void holdsEveryKind_data();
    void holdsEveryKind();
    void busesKnowTheirAbstractions();
    void treeRootListsVendors();
};

void tst_TestLibrary::holdsEveryKind_data()
{
    QTest::addColumn<VLNV>("vlnv");
    // Kept as int, so the rows cast the enum value and the test casts what getDocumentType returns
    // before comparing.
    QTest::addColumn<int>("type");

    QTest::newRow("bus") << TestLibrary::busDefinition("apb") << int(VLNV::BUSDEFINITION);
    QTest::newRow("draft bus") << TestLibrary::busDefinition("apb", "draft") << int(VLNV::BUSDEFINITION);
    QTest::newRow("abstraction") << TestLibrary::abstractionDefinition("axi_lite.absDef")
                                 << int(VLNV::ABSTRACTIONDEFINITION);
    QTest::newRow("draft component") << TestLibrary::component("acme:ip:cpu.comp:draft") << int(VLNV::COMPONENT);
    QTest::newRow("HW design") << TestLibrary::design("acme:ip:soc.design:1.0") << int(VLNV::DESIGN);
    QTest::newRow("SW configuration") << TestLibrary::designConfiguration("acme:sw:stack.swdesigncfg:1.0")
                                      << int(VLNV::DESIGNCONFIGURATION);
    QTest::newRow("system design") << TestLibrary::design("acme:sys:platform.sysdesign:1.0") << int(VLNV::DESIGN);
    QTest::newRow("catalog") << VLNV(VLNV::CATALOG, "acme:catalogs:all:1.0", ":") << int(VLNV::CATALOG);
    QTest::newRow("COM") << VLNV(VLNV::COMDEFINITION, "acme:sw:messages:1.0", ":") << int(VLNV::COMDEFINITION);
    QTest::newRow("API") << VLNV(VLNV::APIDEFINITION, "acme:sw:driverApi:1.0", ":") << int(VLNV::APIDEFINITION);
}

void tst_TestLibrary::holdsEveryKind()
{
    QFETCH(VLNV, vlnv);
    QFETCH(int, type);

    TestLibrary library;
    // Checked first, so that a library with errors reports its own messages instead of just a
    // missing VLNV.
    QVERIFY2(library.errors().isEmpty(), qPrintable(library.errors().join(" | ")));
    QVERIFY(library.handler()->contains(vlnv));
    QVERIFY(library.handler()->isValid(vlnv));
    QCOMPARE(int(library.handler()->getDocumentType(vlnv)), type);
    // The added slash keeps a sibling folder whose name merely begins with the library's path from
    // matching.
    QVERIFY(library.handler()->getPath(vlnv).startsWith(library.path() + "/"));
}

void tst_TestLibrary::busesKnowTheirAbstractions()
{
    TestLibrary library;
    QList<VLNV> children;
    QCOMPARE(library.handler()->getChildren(children, TestLibrary::busDefinition("apb")), 1);
    // One list serves all three lookups, so it is emptied between them; the number compared is the
    // return value.
    children.clear();
    QCOMPARE(library.handler()->getChildren(children, TestLibrary::busDefinition("axi")), 2);
    children.clear();
    QCOMPARE(library.handler()->getChildren(children, TestLibrary::busDefinition("gpio")), 0);
}

void tst_TestLibrary::treeRootListsVendors()
{
    TestLibrary library;
    LibraryItem* root = library.handler()->getTreeRoot();
    QVERIFY(root);
    QStringList vendors;
    for (int i = 0; i < root->getNumberOfChildren(); ++i)
    {
        vendors << root->getChild(i)->name();
    }
    // Sorted so that the check does not depend on the order of the tree's children.
    vendors.sort();
    QCOMPARE(vendors, QStringList({"ace", "acme"}));
}

QTEST_MAIN(tst_TestLibrary)
#include "tst_TestLibrary.moc"
