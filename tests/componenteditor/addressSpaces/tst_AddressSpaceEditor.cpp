/*
 * The tests build a fixture and a page on the address space "cpu", change a form field, a table
 * model or the component behind the page, and compare what the page stored, showed and reported.
 * PageUnderTest gathers the page's signals in one list of short words, so that their number and
 * order can be checked. A line edit filled from code counts as edited once finish() is called on
 * it; the test of empty unit bits types real keys instead. The fixture is created before the page,
 * which is built from its members, and so outlives it.
 */
#include "AddressSpacesFixture.h"
#include "../memoryMaps/PageProbe.h"

#include <common/NameGroupEditor.h>
#include <componenteditor/addressSpaces/AddressSpaceEditor.h>
#include <componenteditor/addressSpaces/AddressSpaceGeneralEditor.h>
#include <componenteditor/addressSpaces/LocalMemoryMapEditor.h>
#include <componenteditor/addressSpaces/SegmentsModel.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QtTest>

namespace
{
struct PageUnderTest
{
    // This stands before the probe because members are built in declaration order and the probe
    // takes the page's address.
    AddressSpaceEditor page;
    PageProbe probe{&page};

    explicit PageUnderTest(AddressSpacesFixture& f) :
        page(f.component, &f.library, f.cpu, f.finder, f.formatter, f.parser, f.spaceValidator)
    {
        // These two signals go into the probe's own list, next to words such as "content" and
        // "graphics", so that a test sees the order across them.
        QObject::connect(&page, &AddressSpaceEditor::newAddressUnitBitsForAddressSpaceChildItems,
            [this]() { probe.events << "to blocks"; });
        QObject::connect(&page, &ItemEditor::childAdded, [this](int row) {
            probe.events << "child " + QString::number(row);
        });
    }

    // The form fields are found by their label texts, so rewording a label on the page breaks
    // these lookups too.
    QLineEdit* addressUnitBits() { return formField<QLineEdit>(&page, "Addressable unit bits (AUB):"); }
    ExpressionEditor* expression(const QString& label) { return formField<ExpressionEditor>(&page, label); }
    QString bindings() { return formField<QLabel>(&page, "Master interface binding(s):")->text(); }

    void finish(QWidget* editor)
    {
        // QLineEdit does not emit editingFinished when its text is set from code, so the signal is
        // raised here by name, which works through QWidget for line edits and expression editors
        // alike. The field's input check is bypassed.
        QMetaObject::invokeMethod(editor, "editingFinished");
    }
};
}

class tst_AddressSpaceEditor : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndFields();
    void bindingsAreReadAtRefresh();
    void addressUnitBitsReachTheLocalMapAndTheTree();
    void emptyAddressUnitBitsAreNeverCommitted();
    void expressionEdits_data();
    void expressionEdits();
    void tableChangesRedraw();
    void refreshReportsNothing();
    void helpOnEveryShow();
};

void tst_AddressSpaceEditor::layoutAndFields()
{
    AddressSpacesFixture f;
    PageUnderTest t(f);
    QStringList nameBoxes;
    for (NameGroupEditor* names : t.page.findChildren<NameGroupEditor*>())
    {
        nameBoxes << names->title() + " " + QString::number(names->maximumHeight());
    }
    QVERIFY2(nameBoxes.contains("Address space name and description 160"), qPrintable(nameBoxes.join(';')));
    QCOMPARE(formLabels(&t.page, "General"), QStringList({"Addressable unit bits (AUB):",
                                                  "Range (=size) [AUB], f(x):", "Width [bits], f(x):",
                                                  "Is present, f(x):", "Master interface binding(s):"}));
    QCOMPARE(t.addressUnitBits()->placeholderText(), QStringLiteral("8"));
    QVERIFY(t.expression("Range (=size) [AUB], f(x):")->property("mandatoryField").toBool());
    QVERIFY(t.expression("Width [bits], f(x):")->property("mandatoryField").toBool());
    QVERIFY(!t.expression("Is present, f(x):")->property("mandatoryField").toBool());
    // The range holds the id of SIZE, while the tool tip gives its value.
    QCOMPARE(t.expression("Range (=size) [AUB], f(x):")->toolTip(), QStringLiteral("4096"));

    auto* splitter = t.page.findChild<QSplitter*>();
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->handleWidth(), 10);
    // Handle 0 of a QSplitter is never shown; handle 1 lies between the first two widgets.
    auto* line = splitter->handle(1)->findChild<QFrame*>();
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    QVERIFY(splitter->widget(1)->findChild<LocalMemoryMapEditor*>());
}

void tst_AddressSpaceEditor::bindingsAreReadAtRefresh()
{
    AddressSpacesFixture f;
    PageUnderTest t(f);
    QCOMPARE(t.bindings(), QStringLiteral("m0, m1"));
    // The component is changed without telling the page, so the label keeps its text until
    // refresh(). The interface m2 names "CPU", which differs in case and does not count, hence "No
    // binding" at the end.
    f.component->getBusInterfaces()->at(0)->getMaster()->setAddressSpaceRef("dsp");
    f.component->getBusInterfaces()->at(1)->getMaster()->setAddressSpaceRef("dsp");
    QCOMPARE(t.bindings(), QStringLiteral("m0, m1"));
    t.page.refresh();
    QCOMPARE(t.bindings(), QStringLiteral("No binding"));
}

void tst_AddressSpaceEditor::addressUnitBitsReachTheLocalMapAndTheTree()
{
    AddressSpacesFixture f;
    PageUnderTest t(f);
    auto* local = t.page.findChild<LocalMemoryMapEditor*>();
    QStringList toLocalMap;
    connect(local, &LocalMemoryMapEditor::assignNewAddressUnitBits, [&toLocalMap](const QString& text) {
        toLocalMap << text;
    });
    t.addressUnitBits()->setText("16");
    t.finish(t.addressUnitBits());
    QCOMPARE(f.cpu->getAddressUnitBits(), QStringLiteral("16"));
    QCOMPARE(toLocalMap, QStringList({"16"}));
    // The blocks hear of the new unit before the page reports changed content, and the redraw
    // request comes last.
    QCOMPARE(t.probe.events, QStringList({"to blocks", "content", "graphics"}));
    QCOMPARE(t.addressUnitBits()->toolTip(), QStringLiteral("16"));
    // The tree's answer passes to the local map once more.
    emit t.page.assignNewAddressUnitBits("16");
    QCOMPARE(toLocalMap, QStringList({"16", "16"}));
}

void tst_AddressSpaceEditor::emptyAddressUnitBitsAreNeverCommitted()
{
    AddressSpacesFixture f;
    f.cpu->setAddressUnitBits(QString());
    PageUnderTest t(f);
    t.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.page));
    QLineEdit* field = t.addressUnitBits();
    field->setFocus();
    // Real keys pass through the field's input check, which setText() would bypass. The "x" is not
    // taken up: the keys "12" typed after it are stored as "12", not "x12".
    QTest::keyClicks(field, "x");
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(f.cpu->getAddressUnitBits().isEmpty());
    QVERIFY(t.probe.events.isEmpty());
    QTest::keyClicks(field, "12");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.cpu->getAddressUnitBits(), QStringLiteral("12"));
    t.probe.events.clear();
    field->clear();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.cpu->getAddressUnitBits(), QStringLiteral("12"));
    QVERIFY(t.probe.events.isEmpty());
}

void tst_AddressSpaceEditor::expressionEdits_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("range") << "Range (=size) [AUB], f(x):" << "'h100" << "'h100" << QStringList({"content", "graphics"});
    QTest::newRow("width") << "Width [bits], f(x):" << "64" << "64" << QStringList({"content", "graphics"});
    // A text without a value is still stored as typed; the tool tip alone tells that it has none.
    QTest::newRow("range no value") << "Range (=size) [AUB], f(x):" << "foo" << "n/a"
                                    << QStringList({"content", "graphics"});
    QTest::newRow("presence, no drawing") << "Is present, f(x):" << "0" << "0" << QStringList({"content"});
}

void tst_AddressSpaceEditor::expressionEdits()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QStringList, events);
    AddressSpacesFixture f;
    PageUnderTest t(f);
    ExpressionEditor* editor = t.expression(label);
    editor->setExpression(text);
    t.finish(editor);
    QCOMPARE(t.probe.events, events);
    QCOMPARE(editor->toolTip(), toolTip);
    const QString stored = label.startsWith("Range") ? f.cpu->getRange()
        : label.startsWith("Width")                  ? f.cpu->getWidth()
                                                     : f.cpu->getIsPresent();
    QCOMPARE(stored, text);
}

void tst_AddressSpaceEditor::tableChangesRedraw()
{
    AddressSpacesFixture f;
    PageUnderTest t(f);
    t.page.findChild<SegmentsModel*>()->onAddItem(QModelIndex());
    QCOMPARE(t.probe.events, QStringList({"content", "graphics"}));
    t.probe.events.clear();
    t.page.findChild<MemoryMapModel*>()->onAddItem(QModelIndex());
    // The local map already has "blk" at row 0, so a block added without a current row becomes
    // child 1.
    QVERIFY(t.probe.events.contains("child 1"));
    QVERIFY(t.probe.events.contains("graphics"));
}

void tst_AddressSpaceEditor::refreshReportsNothing()
{
    AddressSpacesFixture f;
    PageUnderTest t(f);
    t.page.refresh();
    QVERIFY(t.probe.events.isEmpty());
    QCOMPARE(f.usageCounts(), qMakePair(3, 2));
    // This compares pointers: refresh() must keep the local map object, not replace it with an
    // equal one.
    QCOMPARE(f.cpu->getLocalMemoryMap(), f.local);
}

void tst_AddressSpaceEditor::helpOnEveryShow()
{
    AddressSpacesFixture f;
    PageUnderTest t(f);
    QSignalSpy help(&t.page, &ItemEditor::helpUrlRequested);
    t.page.show();
    // Hiding in between makes the second show() a new show event; calling it on a visible page
    // would send none.
    t.page.hide();
    t.page.show();
    QCOMPARE(help.count(), 2);
    QCOMPARE(help.first().first().toString(), QStringLiteral("componenteditor/addressspace.html"));
}

QTEST_MAIN(tst_AddressSpaceEditor)

#include "tst_AddressSpaceEditor.moc"
