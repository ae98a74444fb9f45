/*
 * Checks the object tree that DocumentTreeBuilder makes from one document and the documents it
 * leads to. Each test fills a library, calls createFrom with a starting VLNV and turns the
 * returned tree into one string with treeText. A single comparison therefore covers names, types,
 * implementations, nesting and the order of children. The tests differ in what the library holds:
 * a full hierarchy, a component that contains itself, or a document without a model.
 */
#include "HierarchyFixture.h"
#include "support/FakeLibrary.h"

#include <mainwindow/DocumentTreeBuilder.h>

#include <QtTest>

using namespace HierarchyFixture;

namespace
{
// The tree as text: "name[type/implementation](children)", children joined with ",".
QString treeText(const QObject* node)
{
    QString text = node->objectName();
    const QString type = node->property("VLNVType").toString();
    // A node without a type is printed as its bare name, which is how a document that was not
    // found shows up in the expected texts. An empty implementation still leaves the slash, as in
    // "[DesignConfiguration/]".
    if (!type.isEmpty())
    {
        text += "[" + type + "/" + node->property("implementation").toString() + "]";
    }
    QStringList children;
    for (const QObject* child : node->children())
    {
        children.append(treeText(child));
    }
    if (!children.isEmpty())
    {
        text += "(" + children.join(",") + ")";
    }
    return text;
}
}

class tst_DocumentTreeBuilder : public QObject
{
    Q_OBJECT

private slots:
    void treeMirrorsTheLibrary();
    void selfContainingHierarchyEnds();
    void unreadableDocumentCountsAsNotFound();
};

void tst_DocumentTreeBuilder::treeMirrorsTheLibrary()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();

    DocumentTreeBuilder builder(&library);
    QScopedPointer<QObject> root(builder.createFrom(vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0")));

    // The design once directly and once below its configuration; one subtree per instance; the
    // missing component with its name only.
    const QString design = "abc:lib:cpu.design:1.0[Design/HW](abc:lib:alu:1.0[Component/HW],"
                           "abc:lib:alu:1.0[Component/HW],abc:lib:timer:1.9[Component/HW],abc:lib:ghost:1.0)";
    QCOMPARE(treeText(root.data()), "abc:lib:cpu:1.0[Component/HW](" + design
            + ",abc:lib:cpu.designcfg:1.0[DesignConfiguration/](" + design + "))");
}

void tst_DocumentTreeBuilder::selfContainingHierarchyEnds()
{
    HierarchyLibrary library;
    // The component leads to its design and the design instantiates the same component again. The
    // second occurrence must be a leaf, otherwise the tree would never end.
    library.add(hierarchicalComponent("abc:lib:loop:1.0", "abc:lib:loop.design:1.0", QString()));
    library.add(design("abc:lib:loop.design:1.0", {{"inner", "abc:lib:loop:1.0"}}));

    DocumentTreeBuilder builder(&library);
    QScopedPointer<QObject> root(builder.createFrom(vlnvOf(VLNV::COMPONENT, "abc:lib:loop:1.0")));

    QCOMPARE(treeText(root.data()), QString("abc:lib:loop:1.0[Component/HW](abc:lib:loop.design:1.0[Design/HW]("
                                            "abc:lib:loop:1.0[Component/HW]))"));
}

void tst_DocumentTreeBuilder::unreadableDocumentCountsAsNotFound()
{
    // Listed with its type, but without a model to read.
    FakeLibrary library;
    library.add(design("abc:lib:cpu.design:1.0", {{"alu0", "abc:lib:alu:1.0"}, {"timer0", "abc:lib:timer:1.9"}}));
    library.add(vlnvOf(VLNV::COMPONENT, "abc:lib:alu:1.0"));
    library.add(component("abc:lib:timer:1.9"));

    DocumentTreeBuilder builder(&library);
    QScopedPointer<QObject> root(builder.createFrom(vlnvOf(VLNV::DESIGN, "abc:lib:cpu.design:1.0")));

    // The alu has lost its brackets although the library lists it, while the timer, added with a
    // model, keeps them.
    QCOMPARE(treeText(root.data()),
        QString("abc:lib:cpu.design:1.0[Design/HW](abc:lib:alu:1.0,abc:lib:timer:1.9[Component/HW])"));
}

QTEST_MAIN(tst_DocumentTreeBuilder)

#include "tst_DocumentTreeBuilder.moc"
