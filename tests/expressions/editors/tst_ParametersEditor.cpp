/*
 * Tests the two widgets that edit a parameter list, the ParametersEditor page and the
 * ParameterGroupBox, through their table view and signals. PageUnderTest builds a page with
 * everything it depends on; the group box tests create their few objects themselves. Both views
 * show a sorted proxy over the component's list, so a row in the view and a position in the list
 * are different things. shownNames and shownCell work on view rows, while getParameters gives the
 * list in insertion order.
 */
#include "ParameterTableFixture.h"
#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <common/EditableTableView.h>
#include <common/SummaryLabel.h>
#include <docmodel/component/Component.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/editors/ParameterEditorHeaderView.h>
#include <expressions/editors/ParameterGroupBox.h>
#include <expressions/editors/ParametersEditor.h>

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

namespace
{
using M = ParametersModel;

// Ids are derived from names, so "b" gets uuid_b, which the tests later use in expressions and
// expected signals. The value 1 contains no reference.
QSharedPointer<Component> componentWith(const QStringList& names)
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "v", "l", "comp", "1.0")));
    for (const QString& name : names)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setName(name);
        parameter->setValueId("uuid_" + name);
        parameter->setValue("1");
        component->getParameters()->append(parameter);
    }
    return component;
}

// Reads through the view's model, so the names come in the order shown after sorting.
QStringList shownNames(EditableTableView* view)
{
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
    {
        names.append(view->model()->index(row, M::NAME).data().toString());
    }
    return names;
}

// Order matters twice. The constructor body creates each helper before the ones that take it, and
// the members are destroyed in reverse, so the page goes before the library it was given by raw
// pointer.
struct PageUnderTest
{
    explicit PageUnderTest(const QStringList& names) : component(componentWith(names))
    {
        library.add(component);
        finder.reset(new ComponentParameterFinder(component));
        parser.reset(new IPXactSystemVerilogParser(finder));
        validator.reset(new ParameterValidator2014(parser, component->getChoices()));
        formatter.reset(new ExpressionFormatter(finder));
        page.reset(new ParametersEditor(component, &library, validator, parser, finder, formatter));
        // The view belongs to the page; this pointer is not owning and is valid only as long as
        // the page is.
        view = page->findChild<EditableTableView*>();
    }

    // Looks the row up anew at each call, because edits and added rows can move it. A name that is
    // not shown gives row -1 and therefore an invalid index.
    QModelIndex shownCell(const QString& name, int column) const
    {
        const QStringList names = shownNames(view);
        return view->model()->index(names.indexOf(name), column);
    }

    QSharedPointer<Component> component;
    FakeLibrary library;
    QSharedPointer<ParameterFinder> finder;
    QSharedPointer<ExpressionParser> parser;
    QSharedPointer<ParameterValidator2014> validator;
    QSharedPointer<ExpressionFormatter> formatter;
    QScopedPointer<ParametersEditor> page;
    EditableTableView* view = nullptr;
};
}

class tst_ParametersEditor : public QObject
{
    Q_OBJECT

private slots:
    void pageShowsSortedTableWithoutIds();
    void pageAsksForHelpWhenShown();
    void pageExportsNextToTheComponent();
    void pageForwardsReferenceRequests();
    void pageAddsAndRemovesRows();
    void lockedPageIsDisabled();
    void groupBoxSortsWithCase();
    void groupBoxOverEmptyListAddsParameters();
};

void tst_ParametersEditor::pageShowsSortedTableWithoutIds()
{
    PageUnderTest test({"b", "C", "a"});

    QVERIFY(test.view);
    // Ignoring case gives a, b, C; a comparison with case would put C first.
    QCOMPARE(shownNames(test.view), QStringList({"a", "b", "C"}));
    QVERIFY(test.view->isColumnHidden(M::ID));
    QVERIFY(!test.view->isColumnHidden(M::USAGE_COUNT));
    QVERIFY(qobject_cast<ParameterEditorHeaderView*>(test.view->horizontalHeader()));
    // The page is not shown in this test, so isVisible would be false. isVisibleTo asks whether
    // the header would be visible if the page were.
    QVERIFY(test.view->verticalHeader()->isVisibleTo(test.page.data()));
    QCOMPARE(test.view->verticalHeader()->maximumWidth(), 300);
    // The vertical header carries the parameter name and follows the sorting: row 0 is a, though a
    // was added last.
    QCOMPARE(test.view->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("a"));
    auto* heading = test.page->findChild<SummaryLabel*>();
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("Parameters"));
    QCOMPARE(qobject_cast<QSortFilterProxyModel*>(test.view->model())->sortCaseSensitivity(), Qt::CaseInsensitive);
}

void tst_ParametersEditor::pageAsksForHelpWhenShown()
{
    PageUnderTest test({"a"});
    // The spy must be connected before show, since showing the page is what sends the request.
    QSignalSpy help(test.page.data(), &ParametersEditor::helpUrlRequested);

    test.page->show();

    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("componenteditor/params.html"));
}

void tst_ParametersEditor::pageExportsNextToTheComponent()
{
    PageUnderTest test({"a"});
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // The scripted dialogs are reached through a static accessor, so what an earlier test left
    // there is dropped before the answer is queued and requests are counted.
    dialogs.reset();
    dialogs.answerPath(QString());

    test.view->onCSVExport();

    QCOMPARE(dialogs.requests().size(), 1);
    // The folders repeat the vendor, library, name and version given in componentWith, followed by
    // the suggested file name.
    QCOMPARE(dialogs.requests().first().directory, QStringLiteral("/library/v/l/comp/1.0/parameterList.csv"));
}

void tst_ParametersEditor::pageForwardsReferenceRequests()
{
    PageUnderTest test({"b", "a"});
    QSignalSpy asked(test.page.data(), &ParametersEditor::openReferenceTree);
    QSignalSpy decreased(test.page.data(), &ParametersEditor::decreaseReferences);
    test.page->show();

    // Opening the usage count cell for editing asks for the reference tree. In the view b is row 1
    // but in the list it is first, so the expected uuid_b also shows that the row is mapped.
    test.view->edit(test.shownCell("b", M::USAGE_COUNT));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("uuid_b"));

    // The value is written to the parameter directly, past the model. The list still starts with
    // b, whatever the view shows.
    test.component->getParameters()->first()->setValue("uuid_a+uuid_a");
    // Clearing the cell releases the old expression: uuid_a occurs twice in it, hence two signals.
    test.view->model()->setData(test.shownCell("b", M::VALUE), QVariant());
    QCOMPARE(decreased.size(), 2);
}

void tst_ParametersEditor::pageAddsAndRemovesRows()
{
    PageUnderTest test({"b", "a"});
    QSignalSpy changed(test.page.data(), &ParametersEditor::contentChanged);

    emit test.view->addItem(QModelIndex());
    QCOMPARE(test.component->getParameters()->size(), 3);
    QCOMPARE(shownNames(test.view).first(), QString());
    QVERIFY(test.component->getParameters()->last()->getValueId().startsWith("uuid_"));

    // The signal carries an index of the source model, so the shown cell has to be mapped back
    // through the proxy.
    emit test.view->removeItem(qobject_cast<QSortFilterProxyModel*>(test.view->model())
                                   ->mapToSource(test.shownCell("a", M::NAME)));
    QCOMPARE(test.component->getParameters()->size(), 2);
    QCOMPARE(shownNames(test.view), QStringList({"", "b"}));
    // Only a lower bound is checked: adding and removing must each be reported, but one action may
    // send more than one signal.
    QVERIFY(changed.size() >= 2);
}

// Protection disables the page as a whole, and lifting it has to enable the page again.
void tst_ParametersEditor::lockedPageIsDisabled()
{
    PageUnderTest test({"a"});
    test.page->setProtection(true);
    QVERIFY(!test.page->isEnabled());
    test.page->setProtection(false);
    QVERIFY(test.page->isEnabled());
    QVERIFY(test.page->isValid());
}

// Unlike the page, the group box sorts with case, so capitals come before small letters: C, a, b.
void tst_ParametersEditor::groupBoxSortsWithCase()
{
    QSharedPointer<Component> component = componentWith({"b", "C", "a"});
    QSharedPointer<ParameterFinder> finder(new ComponentParameterFinder(component));
    ParameterGroupBox box(component->getParameters(), component->getChoices(), finder,
        QSharedPointer<ExpressionFormatter>(new ExpressionFormatter(finder)));
    auto* view = box.findChild<EditableTableView*>();

    QCOMPARE(box.title(), QStringLiteral("Parameters"));
    QCOMPARE(shownNames(view), QStringList({"C", "a", "b"}));
    QVERIFY(view->isColumnHidden(M::ID));

    // The first parameter in the list is b. Renaming it behind the model's back becomes visible
    // through refresh, which must also sort again: A, C, a.
    component->getParameters()->first()->setName("A");
    box.refresh();
    QCOMPARE(shownNames(view), QStringList({"A", "C", "a"}));
}

// The box and the finder share one list that starts empty, and the choices pointer is null; adding
// rows has to work all the same.
void tst_ParametersEditor::groupBoxOverEmptyListAddsParameters()
{
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters(new QList<QSharedPointer<Parameter>>());
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(parameters);
    ParameterGroupBox box(parameters, QSharedPointer<QList<QSharedPointer<Choice>>>(), finder,
        QSharedPointer<ExpressionFormatter>(new ExpressionFormatter(finder)));
    auto* view = box.findChild<EditableTableView*>();
    QSignalSpy changed(&box, &ParameterGroupBox::contentChanged);
    QSignalSpy asked(&box, &ParameterGroupBox::openReferenceTree);
    box.show();

    QCOMPARE(view->model()->rowCount(), 0);
    emit view->addItem(QModelIndex());
    emit view->addItem(QModelIndex());
    QCOMPARE(parameters->size(), 2);
    // Two parameters added in a row must differ in id, otherwise references to them could not be
    // told apart.
    QVERIFY(parameters->at(0)->getValueId() != parameters->at(1)->getValueId());
    QCOMPARE(changed.size(), 2);

    view->edit(view->model()->index(0, M::USAGE_COUNT));
    QCOMPARE(asked.size(), 1);
}

QTEST_MAIN(tst_ParametersEditor)
#include "tst_ParametersEditor.moc"
