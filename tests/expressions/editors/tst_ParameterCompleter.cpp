/*
 * Checks a completer that shows its proposals in a table popup and has its source model reload
 * when the list opens. The tests attach a model first and then look at the popup's set-up, at the
 * resets counted by a spy, or at a model that does not offer the reload slot.
 */
#include "EditorFixture.h"

#include <expressions/editors/CompleterPopupTable.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

class tst_ParameterCompleter : public QObject
{
    Q_OBJECT

private slots:
    void popupIsConfigured();
    void popupReloadsModelEachTimeItOpens();
    void modelWithoutResetSlotIsAccepted();
};

void tst_ParameterCompleter::popupIsConfigured()
{
    EditorFixture fixture;
    fixture.add("uuid_a", "A");
    ComponentParameterModel model(fixture.finder);
    ParameterCompleter completer;
    completer.setModel(&model);

    auto* popup = qobject_cast<CompleterPopupTable*>(completer.popup());
    QVERIFY(popup);
    QVERIFY(popup->isColumnHidden(2));
    QVERIFY(!popup->isColumnHidden(0));
    QVERIFY(popup->horizontalHeader()->isHidden());
    QVERIFY(popup->verticalHeader()->isHidden());
    QVERIFY(!popup->showGrid());
    QVERIFY(!popup->isCornerButtonEnabled());
    QCOMPARE(popup->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(popup->minimumWidth(), 300);
    // The row height follows the font, with 2 pixels to spare, so a larger font does not clip the
    // text.
    QCOMPARE(popup->verticalHeader()->defaultSectionSize(), popup->fontMetrics().height() + 2);
    QCOMPARE(popup->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(popup->font().pointSize(), 8);
    QCOMPARE(popup->frameShadow(), QFrame::Raised);
    // Without focus of its own the popup leaves the keyboard with the field being typed into.
    QCOMPARE(popup->focusPolicy(), Qt::NoFocus);
    QVERIFY(popup->horizontalHeader()->stretchLastSection());
    // This promises Qt rows sorted without regard to case, which lets it search by halving. Rows
    // in another order could make it miss proposals.
    QCOMPARE(completer.modelSorting(), QCompleter::CaseInsensitivelySortedModel);
}

void tst_ParameterCompleter::popupReloadsModelEachTimeItOpens()
{
    EditorFixture fixture;
    fixture.add("uuid_a", "A");
    ComponentParameterModel model(fixture.finder);
    ParameterCompleter completer;
    completer.setModel(&model);
    QLineEdit field;
    completer.setWidget(&field);
    field.show();
    // Created after setModel, so that resets during set-up are not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The parameter arrives after the model was attached. Both A and Ab start with the prefix, so
    // two completions prove that the reload came in time for the list.
    fixture.add("uuid_b", "Ab");
    completer.setCompletionPrefix("A");
    completer.complete();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(completer.completionCount(), 2);

    // Hiding the popup makes the next call a new opening. It reloads again although the data has
    // not changed.
    completer.popup()->hide();
    completer.complete();
    QCOMPARE(reset.size(), 2);
}

void tst_ParameterCompleter::modelWithoutResetSlotIsAccepted()
{
    QStringListModel names({"a", "b"});
    ParameterCompleter completer;
    completer.setModel(&names);
    QVERIFY(qobject_cast<CompleterPopupTable*>(completer.popup()));
    QCOMPARE(completer.model(), &names);
}

QTEST_MAIN(tst_ParameterCompleter)
#include "tst_ParameterCompleter.moc"
