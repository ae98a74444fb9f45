/*
 * Exercises the field page, above all how its write constraint combo, the two limit editors and
 * the field's constraint object stay in step. Each test builds a FieldPage around one field,
 * changes a widget through finish(), choose() or real key presses, and then compares the field
 * with the events the probe recorded. In those events an entry such as "-uuid_on" stands for one
 * released reference, while "content" and "graphics" are the page's change reports. The constraint
 * type numbers 0 to 2 double as combo indexes, and 3 means no constraint.
 */
#include "MemoryMapsFixture.h"
#include "PageProbe.h"

#include <common/BooleanComboBox.h>
#include <componenteditor/memoryMaps/SingleFieldEditor.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/WriteValueConstraint.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

namespace
{
struct FieldPage : MemoryMapsFixture
{
    QSharedPointer<Field> field{makeField("enable", "0", "uuid_width")};
    QScopedPointer<SingleFieldEditor> page;
    QScopedPointer<PageProbe> probe;

    // The constraint must be on the field before the page is created, since a later refresh does
    // not move the combo. The reset mask names uuid_on twice so that a test can tell one release
    // per occurrence from one release per id. As the probe is attached last, events caused by
    // setup are not recorded.
    explicit FieldPage(QSharedPointer<WriteValueConstraint> constraint = QSharedPointer<WriteValueConstraint>())
    {
        field->setWriteConstraint(constraint);
        field->setResetValue(QStringLiteral("1"));
        field->setResetMask(QStringLiteral("uuid_on+uuid_on"));
        page.reset(new SingleFieldEditor(field, component, &library, finder, parser, fieldValidator));
        countReferencesOf(page.data());
        page->refresh();
        probe.reset(new PageProbe(page.data()));
    }

    ExpressionEditor* editor(const QString& label) const { return formField<ExpressionEditor>(page.data(), label); }
    ExpressionEditor* minimum() const { return editor("Write constraint minimum, f(x):"); }
    ExpressionEditor* maximum() const { return editor("Write constraint maximum, f(x):"); }
    QComboBox* constraintCombo() const { return formField<QComboBox>(page.data(), "Write value constraint:"); }

    // Setting the expression alone does not stand for a finished edit, so editingFinished is
    // emitted by hand afterwards. The expression has to be in place first, because the page's
    // handler runs during the emit.
    void finish(const QString& label, const QString& expression)
    {
        editor(label)->setExpression(expression);
        emit editor(label)->editingFinished();
    }
    // setCurrentIndex() does not emit activated, so both overloads, by index and by text, are
    // emitted here. The helper therefore works whichever of the two a page listens to.
    void choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->activated(combo->itemText(index));
    }
};

// Type 3 gives a null pointer instead of an object. The limits are set only when a minimum is
// given, so a maximum passed with an empty minimum is dropped; constraintOf(2) yields a range
// constraint without limits.
QSharedPointer<WriteValueConstraint> constraintOf(int type, const QString& minimum = QString(),
    const QString& maximum = QString())
{
    if (type == 3)
    {
        return QSharedPointer<WriteValueConstraint>();
    }
    auto constraint = QSharedPointer<WriteValueConstraint>::create();
    constraint->setType(static_cast<WriteValueConstraint::Type>(type));
    if (!minimum.isEmpty())
    {
        constraint->setMinimum(minimum);
        constraint->setMaximum(maximum);
    }
    return constraint;
}
}

// One past the last constraint type used here, and also the combo index of the "No constraints"
// entry, so it must never be cast to WriteValueConstraint::Type.
const int NO_CONSTRAINT = 3;

// Needed for the pointer to travel through QTest::addColumn and QFETCH. It specialises a Qt
// template, so it has to stand outside the unnamed namespace and ahead of the first use as a
// column type.
Q_DECLARE_METATYPE(QSharedPointer<WriteValueConstraint>)

class tst_SingleFieldEditor : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndStart();
    void constraintTransitions_data();
    void constraintTransitions();
    void limitEditCreatesARangeConstraint();
    void aFlagStatedFalseShowsNoConstraint_data();
    void aFlagStatedFalseShowsNoConstraint();
    void emptiedResetValueReleasesTheMask();
    void onlyTheBitsRedraw_data();
    void onlyTheBitsRedraw();
    void testableKeepsTheTestConstraint();
    void refreshEmitsNothing();
};

void tst_SingleFieldEditor::layoutAndStart()
{
    FieldPage t;
    QCOMPARE(formLabels(t.page.data(), "Field definition"), QStringList({"Offset [bits], f(x):",
        "Width [bits], f(x):", "Is present, f(x):", "Reset value, f(x):", "Reset mask, f(x):"}));
    QCOMPARE(formLabels(t.page.data(), "Field constraints"), QStringList({"Volatile:", "Access:",
        "Modified write value:", "Read action:", "Testable:", "Test constraint:", "Write value constraint:",
        "Write constraint minimum, f(x):", "Write constraint maximum, f(x):"}));
    QVERIFY(t.editor("Offset [bits], f(x):")->property("mandatoryField").toBool());
    QVERIFY(t.editor("Width [bits], f(x):")->property("mandatoryField").toBool());
    QVERIFY(!t.editor("Reset value, f(x):")->property("mandatoryField").toBool());
    QCOMPARE(t.editor("Width [bits], f(x):")->toolTip(), QStringLiteral("32"));
    QCOMPARE(t.constraintCombo()->currentText(), QStringLiteral("No constraints"));
    // Without a constraint both limit editors are disabled; the ranged page below shows that type
    // 2 enables them.
    QVERIFY(!t.minimum()->isEnabled() && !t.maximum()->isEnabled());

    FieldPage ranged(constraintOf(2, "1", "7"));
    QCOMPARE(ranged.constraintCombo()->currentIndex(), 2);
    QVERIFY(ranged.minimum()->isEnabled() && ranged.maximum()->isEnabled());
    QCOMPARE(ranged.minimum()->getExpression(), QStringLiteral("1"));

    QSignalSpy help(t.page.data(), &ItemEditor::helpUrlRequested);
    t.page->show();
    // value(0) returns a default when the spy is empty, so a missing signal makes the comparison
    // fail instead of reading out of range.
    QCOMPARE(help.value(0).value(0).toString(), QStringLiteral("componenteditor/field.html"));
}

void tst_SingleFieldEditor::constraintTransitions_data()
{
    QTest::addColumn<QSharedPointer<WriteValueConstraint>>("before");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("hasConstraint");
    // Tells whether the field keeps the very object it had, with only its type changed, or gets a
    // new one. It is false when no constraint remains.
    QTest::addColumn<bool>("sameObject");
    QTest::addColumn<bool>("limitsEnabled");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("none to limits") << constraintOf(3) << 2 << true << false << true << QStringList({"content"});
    QTest::newRow("none to write as read") << constraintOf(3) << 0 << true << false << false
                                           << QStringList({"content"});
    // Releases come before the content report, minimum first. The minimum uuid_width gives one
    // entry, and the maximum uuid_width*uuid_on gives one for each of its ids, three in all.
    QTest::newRow("limits to write as read releases both limits")
        << constraintOf(2, "uuid_width", "uuid_width*uuid_on") << 0 << true << true << false
        << QStringList({"-uuid_width", "-uuid_width", "-uuid_on", "content"});
    // The maximum 7 names no id, so only the minimum's uuid_on is released.
    QTest::newRow("limits to none releases both limits")
        << constraintOf(2, "uuid_on", "7") << 3 << false << false << false << QStringList({"-uuid_on", "content"});
    // Changing between two types reuses the object; only a start from no constraint creates one.
    QTest::newRow("enumerated values to limits") << constraintOf(1) << 2 << true << true << true
                                                 << QStringList({"content"});
    QTest::newRow("none stays none") << constraintOf(3) << 3 << false << false << false << QStringList({"content"});
}

void tst_SingleFieldEditor::constraintTransitions()
{
    // The fetched pointer shares its object with the table row and the field, which is what makes
    // the identity check below meaningful. Each row that has a constraint creates its own, so
    // changes made by the page do not reach another row.
    QFETCH(QSharedPointer<WriteValueConstraint>, before);
    QFETCH(int, chosen);
    FieldPage t(before);

    t.choose(t.constraintCombo(), chosen);

    const QSharedPointer<WriteValueConstraint> after = t.field->getWriteConstraint();
    QTEST(!after.isNull(), "hasConstraint");
    // The leading null check makes "none stays none" count as false, although two null pointers
    // would compare equal.
    QTEST(after && after == before, "sameObject");
    if (after)
    {
        QCOMPARE(static_cast<int>(after->getType()), chosen);
        // Limits are empty in each row that ends with a constraint: they were either never given
        // or dropped when the type changed away from a range.
        QCOMPARE(after->getMinimum(), QString());
        QCOMPARE(after->getMaximum(), QString());
    }
    QTEST(t.minimum()->isEnabled(), "limitsEnabled");
    QTEST(t.maximum()->isEnabled(), "limitsEnabled");
    QCOMPARE(t.minimum()->getExpression(), QString());
    QTEST(t.probe->events, "events");
}

void tst_SingleFieldEditor::limitEditCreatesARangeConstraint()
{
    FieldPage t;
    // The editor is disabled while the field has no constraint, so the test enables it to reach
    // the case of a limit being edited before any constraint exists.
    t.minimum()->setEnabled(true);
    t.finish("Write constraint minimum, f(x):", "uuid_width");
    QSharedPointer<WriteValueConstraint> constraint = t.field->getWriteConstraint();
    QVERIFY(constraint);
    QCOMPARE(constraint->getType(), WriteValueConstraint::MINIMUM_MAXIMUM);
    QCOMPARE(constraint->getMinimum(), QStringLiteral("uuid_width"));
    QCOMPARE(t.minimum()->toolTip(), QStringLiteral("32"));
    QCOMPARE(t.probe->events, QStringList({"content"}));
    t.finish("Write constraint maximum, f(x):", "64");
    // The second limit goes into the constraint made by the first edit; a new object here would
    // lose the minimum.
    QCOMPARE(t.field->getWriteConstraint(), constraint);
    QCOMPARE(constraint->getMaximum(), QStringLiteral("64"));
}

void tst_SingleFieldEditor::aFlagStatedFalseShowsNoConstraint_data()
{
    QTest::addColumn<int>("statedType");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("chosen");

    // Both words, "false" and "0", are covered as ways of stating the flag false, one with each
    // flag type.
    const QVector<QPair<int, QString>> stated = {{WriteValueConstraint::WRITE_AS_READ, "false"},
        {WriteValueConstraint::USE_ENUMERATED_VALUES, "0"}};
    const QStringList choices = {"write as read", "use enumerated values", "limits", "no constraints again"};
    for (const auto& flag : stated)
    {
        // Two flags times four choices make eight rows, named like "write as read stated false,
        // then limits". The index serves as the combo entry to choose, so the order of choices
        // must follow the combo.
        for (int chosen = 0; chosen < choices.size(); ++chosen)
        {
            QTest::newRow(qPrintable(QStringLiteral("%1 stated %2, then %3")
                                         .arg(flag.first == WriteValueConstraint::WRITE_AS_READ ? "write as read"
                                                                                              : "use enumerated values",
                                             flag.second, choices.at(chosen))))
                << flag.first << flag.second << chosen;
        }
    }
}

// A document's constraint whose flag it states false, as the field's page shows it and as the
// user's choice in the combo's list changes it.
void tst_SingleFieldEditor::aFlagStatedFalseShowsNoConstraint()
{
    QFETCH(int, statedType);
    QFETCH(QString, word);
    QFETCH(int, chosen);
    auto stated = QSharedPointer<WriteValueConstraint>::create();
    stated->setType(static_cast<WriteValueConstraint::Type>(statedType));
    stated->setFlagWord(word);
    FieldPage t(stated);
    t.page->show();
    // The key presses below open a popup, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(t.page.data()));

    QComboBox* combo = t.constraintCombo();
    QCOMPARE(combo->currentText(), QStringLiteral("No constraints"));
    QVERIFY(!t.minimum()->isEnabled() && !t.maximum()->isEnabled());

    // Keys are used instead of choose() so that the combo itself decides which signals to emit. F4
    // opens its list, and the visibility checks wait because the popup may open and close with a
    // delay.
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The combo starts on its last entry, 3, so moving up is enough: choosing 0 takes three
    // presses, and choosing 3 takes none and just confirms the current entry.
    for (int step = combo->currentIndex(); step > chosen; --step)
    {
        QTest::keyClick(list, Qt::Key_Up);
    }
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentIndex(), chosen);
    // Confirming the entry that was already selected is reported as a content change too.
    QCOMPARE(t.probe->events, QStringList({"content"}));

    if (chosen == NO_CONSTRAINT)
    {
        // No constraint was shown and none is chosen: the document's element stays as it was.
        QCOMPARE(t.field->getStatedWriteConstraint(), stated);
        QCOMPARE(stated->getFlagWord(), word);
        // The two getters differ here: the stated constraint is still held by the field, but
        // getWriteConstraint() returns null because its flag is stated false.
        QVERIFY(!t.field->getWriteConstraint());
    }
    else
    {
        const QSharedPointer<WriteValueConstraint> chosenConstraint = t.field->getWriteConstraint();
        QVERIFY(chosenConstraint);
        // After a real choice both getters return the same object, and its flag word is empty, so
        // the earlier "false" or "0" no longer hides it.
        QCOMPARE(t.field->getStatedWriteConstraint(), chosenConstraint);
        QCOMPARE(int(chosenConstraint->getType()), chosen);
        QCOMPARE(chosenConstraint->getFlagWord(), QString());
    }
    QCOMPARE(t.minimum()->isEnabled(), chosen == WriteValueConstraint::MINIMUM_MAXIMUM);
}

void tst_SingleFieldEditor::emptiedResetValueReleasesTheMask()
{
    FieldPage t;
    // An empty reset value takes the mask with it, in the field as well as in its editor.
    t.finish("Reset value, f(x):", QString());
    QCOMPARE(t.field->getResetValue(), QString());
    QCOMPARE(t.field->getResetMask(), QString());
    QCOMPARE(t.editor("Reset mask, f(x):")->getExpression(), QString());
    // Each whole occurrence of the id in the dropped mask is released once.
    QCOMPARE(t.probe->events, QStringList({"-uuid_on", "-uuid_on", "content"}));

    FieldPage kept;
    // Changing the value to another non-empty one must leave the mask alone, hence no release is
    // expected.
    kept.finish("Reset value, f(x):", "3");
    QCOMPARE(kept.field->getResetMask(), QStringLiteral("uuid_on+uuid_on"));
    QCOMPARE(kept.probe->events, QStringList({"content"}));
}

void tst_SingleFieldEditor::onlyTheBitsRedraw_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("events");
    // Offset, width and presence cause a redraw of the graphics after the content report; the
    // reset value and mask do not.
    const QStringList both({"content", "graphics"});
    QTest::newRow("offset") << "Offset [bits], f(x):" << both;
    QTest::newRow("width") << "Width [bits], f(x):" << both;
    QTest::newRow("presence") << "Is present, f(x):" << both;
    QTest::newRow("reset value") << "Reset value, f(x):" << QStringList({"content"});
    QTest::newRow("reset mask") << "Reset mask, f(x):" << QStringList({"content"});
}

void tst_SingleFieldEditor::onlyTheBitsRedraw()
{
    QFETCH(QString, label);
    FieldPage t;
    // The width row replaces uuid_width and the mask row replaces uuid_on+uuid_on, yet the
    // expected events hold no release. In these tests releases appear only where the page itself
    // drops an expression, as when a constraint changes or the reset value is emptied.
    t.finish(label, "5");
    QTEST(t.probe->events, "events");
    QCOMPARE(t.editor(label)->toolTip(), QStringLiteral("5"));
}

void tst_SingleFieldEditor::testableKeepsTheTestConstraint()
{
    FieldPage t;
    // Set directly on the field after the page was refreshed, so the checks below show that a
    // change of the testable choice does not overwrite it.
    t.field->setTestConstraint(General::TEST_READ_ONLY);
    auto* testable = formField<BooleanComboBox>(t.page.data(), "Testable:");
    t.choose(testable, 1);
    QCOMPARE(t.field->getTestable().toString(), QStringLiteral("false"));
    QCOMPARE(t.field->getTestConstraint(), General::TEST_READ_ONLY);
    // Index 1 stored "false"; index 2 is the unset state, which reads back as an empty string and
    // which refresh must show as index 2 again.
    t.choose(testable, 2);
    QCOMPARE(t.field->getTestable().toString(), QString());
    t.page->refresh();
    QCOMPARE(testable->currentIndex(), 2);
}

void tst_SingleFieldEditor::refreshEmitsNothing()
{
    FieldPage t(constraintOf(2, "uuid_on", "uuid_width"));
    // Changed behind the page, so the tool tip of 1 below can only come from the refresh
    // evaluating uuid_on.
    t.field->setBitOffset(QStringLiteral("uuid_on"));
    t.page->refresh();
    QCOMPARE(t.probe->events, QStringList());
    QCOMPARE(t.editor("Offset [bits], f(x):")->toolTip(), QStringLiteral("1"));
    // Refresh leaves the constraint choice to the user.
    t.field->setWriteConstraint(QSharedPointer<WriteValueConstraint>());
    t.page->refresh();
    // The field no longer has a constraint, yet the combo still shows the range entry it was
    // created with.
    QCOMPARE(t.constraintCombo()->currentIndex(), 2);
}

QTEST_MAIN(tst_SingleFieldEditor)
#include "tst_SingleFieldEditor.moc"
