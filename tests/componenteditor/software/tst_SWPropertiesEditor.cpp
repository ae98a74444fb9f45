/*
 * Checks the page that edits a component's software properties, working through the model of the
 * table found inside it. An edit in the table must reach the component as new property objects, a
 * refresh must reload the table without reporting a change, and sorting must ignore case.
 * Component and page are built afresh in each test, with the component made first because the page
 * takes it.
 */
#include "support/FakeLibrary.h"

#include <common/EditableTableView.h>
#include <componenteditor/software/SWPropertiesEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QSignalSpy>
#include <QtTest>

class tst_SWPropertiesEditor : public QObject
{
    Q_OBJECT

private slots:
    void editsThroughFreshCopies();
    void refreshReloadsSilently();
    void sortsIgnoringCase();

private:
    // Sets the name alone; the tests rely on the default value and the description starting out
    // empty.
    static QSharedPointer<ComProperty> property(const QString& name)
    {
        auto added = QSharedPointer<ComProperty>::create();
        added->setName(name);
        return added;
    }
};

void tst_SWPropertiesEditor::editsThroughFreshCopies()
{
    FakeLibrary library;
    auto component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "acme.example", "sw", "driver", "1.0"));
    const QSharedPointer<ComProperty> original = property("baud");
    component->setSWProperties({original});
    SWPropertiesEditor page(component, &library);
    QSignalSpy changes(&page, &ItemEditor::contentChanged);
    QAbstractItemModel* view = page.findChild<EditableTableView*>()->model();

    // Column 3 is the default value and column 4, used further down, the description, as the
    // getters show.
    QVERIFY(view->setData(view->index(0, 3), QStringLiteral("9600")));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(component->getSWProperties()->size(), 1);
    // Holding this pointer keeps the object alive after the component's list is replaced, so a new
    // object cannot reuse its address and the comparison below stays meaningful.
    const QSharedPointer<ComProperty> stored = component->getSWProperties()->first();
    QCOMPARE(stored->getDefaultValue(), QStringLiteral("9600"));
    // The object first given to the component must be neither reused nor altered by the edit.
    QVERIFY(stored != original);
    QVERIFY(original->getDefaultValue().isEmpty());

    // The component's objects are not the table's: editing again makes new ones.
    QVERIFY(view->setData(view->index(0, 4), QStringLiteral("line speed")));
    QVERIFY(component->getSWProperties()->first() != stored);
    QVERIFY(stored->getDescription().isEmpty());
}

void tst_SWPropertiesEditor::refreshReloadsSilently()
{
    FakeLibrary library;
    auto component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "acme.example", "sw", "driver", "1.0"));
    SWPropertiesEditor page(component, &library);
    QSignalSpy changes(&page, &ItemEditor::contentChanged);
    QSignalSpy help(&page, &ItemEditor::helpUrlRequested);

    // The page was built while the list was empty, so the row can appear only if refresh reads the
    // component again.
    component->setSWProperties({property("parity")});
    page.refresh();
    QCOMPARE(page.findChild<EditableTableView*>()->model()->rowCount(), 1);
    QCOMPARE(changes.count(), 0);
    page.show();
    // Showing the page asks for its help text. With no signal, value(0) gives an empty list and
    // the comparison fails without reading out of range.
    QCOMPARE(help.value(0).value(0).toString(), QStringLiteral("componenteditor/swproperties.html"));
}

void tst_SWPropertiesEditor::sortsIgnoringCase()
{
    FakeLibrary library;
    auto component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "acme.example", "sw", "driver", "1.0"));
    component->setSWProperties({property("c"), property("B"), property("a")});
    SWPropertiesEditor page(component, &library);
    auto* view = page.findChild<EditableTableView*>();
    view->sortByColumn(0, Qt::AscendingOrder);

    QStringList shown;
    for (int row = 0; row < view->model()->rowCount(); ++row)
    {
        shown.append(view->model()->index(row, 0).data().toString());
    }
    // Ordering by character code would give B, a, c, since capitals come before small letters.
    QCOMPARE(shown, (QStringList{"a", "B", "c"}));
}

QTEST_MAIN(tst_SWPropertiesEditor)
#include "tst_SWPropertiesEditor.moc"
