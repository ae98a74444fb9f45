/*
 * Checks the remap states of a component from the summary table down to saved XML: the table of
 * names, the tree items beside it, and the page of a single state. Rows are added and removed in
 * the table's source model, and the tree has to follow them by row number, while the view on the
 * page sorts by name. Removing a state also has to release the parameter references in its
 * conditions. A changed condition is written and read again to show that it survives.
 */
#include "RemapFixture.h"
#include "support/FakeLibrary.h"

#include <common/EditableTableView.h>
#include <componenteditor/remapStates/RemapStatesEditor.h>
#include <componenteditor/remapStates/RemapStatesModel.h>
#include <componenteditor/remapStates/SingleRemapStateEditor.h>
#include <componenteditor/remapStates/ValueOrIndexedValueEditor.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <componenteditor/treeStructure/RemapStatesItem.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_RemapStates : public QObject
{
    Q_OBJECT

private slots:
    void modelShowsAndEditsNames();
    void treeRowsFollowPageWhileViewSortsByName();
    void removingStateReleasesConditionReferences();
    void itemsColourInvalidStatesAndLockNewChildren();
    void editedConditionSurvivesSaveAndRead();
    void bitsFarOutOrOfHugePortsKeepRowsOfTheirOwn();
    void pagesAskForTheirHelp();

private:
    // library and model are passed on by address, so they are declared before root, which is then
    // destroyed before them.
    struct Tree
    {
        RemapFixture fixture;
        FakeLibrary library;
        ComponentEditorTreeModel model{nullptr};
        QSharedPointer<ComponentEditorRootItem> root;
        RemapStatesItem* item = nullptr;

        explicit Tree(const QList<QSharedPointer<RemapState>>& states = {})
        {
            // The states go in before the item is built, since it makes its first children from
            // the component.
            fixture.component->getRemapStates()->append(states);
            root.reset(new ComponentEditorRootItem(&library, fixture.component, &model));
            model.setRootItem(root);
            item = new RemapStatesItem(&model, &library, fixture.component, fixture.counter, fixture.finder,
                fixture.formatter, fixture.parser, root.data());
            // The root shares ownership from here on; item stays a plain pointer and is never
            // deleted by hand.
            root->addChildItem(QSharedPointer<ComponentEditorItem>(item));
        }

        QStringList childTexts() const
        {
            QStringList texts;
            for (int i = 0; i < item->childCount(); ++i)
            {
                texts.append(item->child(i)->text());
            }
            return texts;
        }
    };

    static QStringList shownNames(QAbstractItemModel* view)
    {
        QStringList names;
        for (int row = 0; row < view->rowCount(); ++row)
        {
            names.append(view->index(row, 0).data().toString());
        }
        return names;
    }

    static QSharedPointer<RemapState> state(const QString& name, const QString& remapPorts)
    {
        auto added = QSharedPointer<RemapState>::create(name);
        added->setRemapPorts(RemapFixture::remapPorts(remapPorts));
        return added;
    }
};

void tst_RemapStates::modelShowsAndEditsNames()
{
    RemapFixture fixture;
    auto states = fixture.component->getRemapStates();
    states->append(state(QStringLiteral("boot"), QString()));
    RemapStatesModel model(states, fixture.finder);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &RemapStatesModel::contentChanged);

    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Display name"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    QCOMPARE(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // Names are read through the display role; the edit role gives nothing for this cell.
    QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());

    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("after reset")));
    QVERIFY(model.setData(model.index(0, 0), QString()));
    QCOMPARE(states->first()->description(), QStringLiteral("after reset"));
    QVERIFY(states->first()->name().isEmpty());
    QCOMPARE(changes.count(), 2);
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("x"), Qt::DisplayRole));
    // There is no row 5, and the removal must leave the list as it is.
    model.onRemoveItem(model.index(5, 0));
    QCOMPARE(states->size(), 1);
}

void tst_RemapStates::treeRowsFollowPageWhileViewSortsByName()
{
    Tree tree;
    auto* page = qobject_cast<RemapStatesEditor*>(tree.item->editor());
    QVERIFY(page);
    // The view shows a sorting proxy. The test edits the source model below it, whose rows match
    // the component's list, so row numbers from the view do not fit here.
    auto* proxy = page->findChild<EditableTableView*>()->model();
    auto* model = qobject_cast<RemapStatesModel*>(qobject_cast<QSortFilterProxyModel*>(proxy)->sourceModel());
    QVERIFY(!tree.item->getFont().bold());

    const QStringList names{"b", "a", "c"};
    for (const QString& name : names)
    {
        model->onAddItem(QModelIndex());
        // New states go to the end, and the tree has a child for each at once, still without a
        // name.
        const int row = tree.fixture.component->getRemapStates()->size() - 1;
        QCOMPARE(tree.item->child(row)->text(), QString());
        QVERIFY(model->setData(model->index(row, 0), name));
    }
    QCOMPARE(shownNames(proxy), (QStringList{"a", "b", "c"}));
    QCOMPARE(tree.childTexts(), names);
    // Bold marks that there is something below the item; it was plain while the list was empty.
    QVERIFY(tree.item->getFont().bold());

    // Source row 1 is a, the second one added. As d it moves to the end of the view, but its tree
    // item stays second.
    QVERIFY(model->setData(model->index(1, 0), QStringLiteral("d")));
    QCOMPARE(shownNames(proxy), (QStringList{"b", "c", "d"}));
    QCOMPARE(tree.childTexts(), (QStringList{"b", "d", "c"}));

    model->onRemoveItem(model->index(0, 0));
    QCOMPARE(tree.childTexts(), (QStringList{"d", "c"}));
    QCOMPARE(shownNames(proxy), (QStringList{"c", "d"}));
}

void tst_RemapStates::removingStateReleasesConditionReferences()
{
    // boot holds two references and run one, which makes the three uses set below; removing boot
    // must leave 3 - 2 = 1.
    Tree tree({state(QStringLiteral("boot"), "ctl@0=uuid_w;ctl@1=uuid_w*2"), state(QStringLiteral("run"), "ctl=uuid_w")});
    tree.fixture.useWidth(3);
    QCOMPARE(tree.childTexts(), (QStringList{"boot", "run"}));

    auto* page = tree.item->editor();
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(page->findChild<EditableTableView*>()->model());
    QSignalSpy removed(page, &ItemEditor::childRemoved);
    // The ids stand in the conditions of the state, so they must be collected before the state is
    // dropped.
    qobject_cast<RemapStatesModel*>(proxy->sourceModel())->onRemoveItem(proxy->sourceModel()->index(0, 0));

    QCOMPARE(tree.fixture.width->getUsageCount(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(tree.childTexts(), QStringList{"run"});
}

void tst_RemapStates::itemsColourInvalidStatesAndLockNewChildren()
{
    // ghost is no port of the component, which makes the state invalid, and one invalid child
    // makes the parent invalid.
    Tree tree({state(QStringLiteral("boot"), "ctl=1"), state(QStringLiteral("broken"), "ghost=1")});
    RemapStatesItem* item = tree.item;

    QCOMPARE(item->text(), QStringLiteral("Remap states"));
    QCOMPARE(item->getTooltip(), QStringLiteral("Contains the remap states of the component"));
    QCOMPARE(item->child(0)->getTooltip(), QStringLiteral("Specifies a remap state of the component"));
    QVERIFY(item->child(0)->isValid());
    QVERIFY(!item->child(1)->isValid());
    QVERIFY(!item->isValid());

    // The child is created after the unlocking and must come with an enabled page.
    item->setLocked(false);
    tree.fixture.component->getRemapStates()->append(state(QString(), QString()));
    // The state is appended first, because the call refers to it by its place in the list, 2.
    item->createChildItem(2);
    auto* page = item->child(2)->editor();
    QVERIFY(qobject_cast<SingleRemapStateEditor*>(page));
    QVERIFY(page->isEnabled());
}

void tst_RemapStates::editedConditionSurvivesSaveAndRead()
{
    RemapFixture fixture;
    auto boot = state(QStringLiteral("boot"), "data@0=1;data@3=0");
    fixture.component->getRemapStates()->append(boot);
    SingleRemapStateEditor page(fixture.component, boot, nullptr, fixture.finder, fixture.formatter);
    page.refresh();
    auto* view = page.findChild<EditableTableView*>();
    // Part 0 is 1, part 7 the parameter and part 3 now empty, so the entry for bit 3 must be gone
    // after reading.
    QVERIFY(view->model()->setData(view->model()->index(0, 3), QStringLiteral("{1,,,,,,,uuid_w}")));

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    ComponentWriter().writeComponent(writer, fixture.component);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QSharedPointer<Component> read = ComponentReader().createComponentFrom(document);

    QCOMPARE(read->getRemapStates()->size(), 1);
    // What is saved is the id uuid_w, not the shown name W.
    QCOMPARE(RemapFixture::text(*read->getRemapStates()->first()->getRemapPorts()),
        QStringLiteral("data@0=1;data@7=uuid_w"));
}

void tst_RemapStates::bitsFarOutOrOfHugePortsKeepRowsOfTheirOwn()
{
    // Nothing on the page grows with a bit index or a port width from the file.
    RemapFixture fixture;
    // This is 2^32 bits, so a text with one part per bit would need 4294967295 commas.
    fixture.addPort(QStringLiteral("wide"), QStringLiteral("4294967295"), QStringLiteral("0"));
    // The two bounds are the smallest and the largest signed 64-bit number, and their difference
    // does not fit that type. The left one is a subtraction because 9223372036854775808 is itself
    // too large for it.
    fixture.addPort(QStringLiteral("huge"), QStringLiteral("-9223372036854775807-1"),
        QStringLiteral("9223372036854775807"));
    const QString stored = QStringLiteral("data@4294967295=1;huge@3=1;wide@0=1;wide@4294967295=0");
    auto far = state(QStringLiteral("far"), stored);
    fixture.component->getRemapStates()->append(far);
    SingleRemapStateEditor page(fixture.component, far, nullptr, fixture.finder, fixture.formatter);
    page.refresh();

    auto* view = page.findChild<EditableTableView*>();
    QAbstractItemModel* rows = view->model();
    // Each entry gets its own row, also wide@0 and huge@3, which lie inside their bounds.
    QCOMPARE(rows->rowCount(), 4);
    for (int row = 0; row < rows->rowCount(); ++row)
    {
        QVERIFY(rows->index(row, 3).data(Qt::EditRole).toString().size() <= 1);
    }
    // A port too wide for one text per bit gets the expression editor, not the per-bit one.
    const QModelIndex wideValue = rows->index(rows->match(rows->index(0, 0), Qt::DisplayRole, "wide").first().row(), 3);
    QScopedPointer<QWidget> editor(
        view->itemDelegate()->createEditor(view->viewport(), QStyleOptionViewItem(), wideValue));
    QVERIFY(!qobject_cast<ValueOrIndexedValueEditor*>(editor.data()));
    QVERIFY(qobject_cast<ExpressionEditor*>(editor.data()));

    QVERIFY(rows->setData(wideValue, wideValue.data(Qt::EditRole)));
    // stored is already in sorted order, so it can be compared directly; the write must keep the
    // index of each entry.
    QCOMPARE(RemapFixture::text(*far->getRemapPorts()), stored);
}

void tst_RemapStates::pagesAskForTheirHelp()
{
    RemapFixture fixture;
    auto boot = state(QStringLiteral("boot"), QString());
    fixture.component->getRemapStates()->append(boot);
    RemapStatesEditor summary(fixture.component, nullptr, fixture.finder);
    SingleRemapStateEditor single(fixture.component, boot, nullptr, fixture.finder, fixture.formatter);
    // The spies come before show(), which is when the pages ask for their help.
    QSignalSpy summaryHelp(&summary, &ItemEditor::helpUrlRequested);
    QSignalSpy singleHelp(&single, &ItemEditor::helpUrlRequested);

    summary.show();
    single.show();
    // value() gives an empty result where no signal came, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(summaryHelp.value(0).value(0).toString(), QStringLiteral("componenteditor/remapStates.html"));
    QCOMPARE(singleHelp.value(0).value(0).toString(), QStringLiteral("componenteditor/singleRemapState.html"));
}

QTEST_MAIN(tst_RemapStates)
#include "tst_RemapStates.moc"
