/*
 * Drives the column dialog through its combo box, check boxes and OK button, and compares the
 * allowed items it reports as a sum of bits. The first test covers how the form is filled, for a
 * new column or from an existing one, in hardware and software designs. The second covers how the
 * chosen type sets or frees the boxes. The last puts a box into a column and presses OK twice,
 * with the message box replaced by the shared ScriptedUserDialogs, which cleanup() checks and
 * resets after each test.
 */
#include <designeditors/docks/ColumnEditDialog.h>

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/TestBox.h"
#include "support/ScriptedUserDialogs.h"
#include "support/WidgetTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace
{
// The position in this list stands for a bit of the allowed items: box 0 is 1, box 1 is 2, box 2
// is 4 and box 3 is 8. Reordering the check boxes in the dialog would break the tests that use
// at().
QList<QCheckBox*> allowedBoxes(ColumnEditDialog& dialog)
{
    return dialog.findChild<QGroupBox*>()->findChildren<QCheckBox*>();
}

QList<bool> enabledBoxes(ColumnEditDialog& dialog)
{
    QList<bool> enabled;
    for (QCheckBox* box : allowedBoxes(dialog))
    {
        enabled << box->isEnabled();
    }
    return enabled;
}

// Clicks the real button instead of calling accept(), so the dialog's own check of the column
// runs. The outcome is then read from result().
void pressOk(ColumnEditDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}
}

class tst_ColumnEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void startsFromTheColumnOrAnEmptyForm_data();
    void startsFromTheColumnOrAnEmptyForm();
    void typeChoosesPresetOrFreesTheBoxes_data();
    void typeChoosesPresetOrFreesTheBoxes();
    void editThatDisallowsStackedItemsIsRefused();
};

void tst_ColumnEditDialog::cleanup()
{
    // An answer still waiting means that a message the test expected never came up.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    ScriptedUserDialogs::current().reset();
}

void tst_ColumnEditDialog::startsFromTheColumnOrAnEmptyForm_data()
{
    QTest::addColumn<bool>("swDesign");
    QTest::addColumn<int>("columnType");
    QTest::addColumn<unsigned int>("storedAllowed");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    QTest::addColumn<unsigned int>("allowed");

    const QStringList hwTypes {"Buses", "Components", "Custom", "IO", "Memory"};
    const QStringList swTypes {"Components", "IO"};
    // The type -1 makes the test pass no column, so the dialog is in its adding state and the
    // stored value 0 is not used.
    QTest::newRow("adding HW: IO preset") << false << -1 << 0u << hwTypes << "Add Column" << "IO" << 1u;
    QTest::newRow("adding SW") << true << -1 << 0u << swTypes << "Add Column" << "IO" << 1u;
    // The stored 13 is 8 + 4 + 1 and lacks the 2 that Memory presets, so the result shows which of
    // the two was taken.
    QTest::newRow("memory column shows its preset, not its stored items")
        << false << int(ColumnTypes::MEMORY) << 13u << hwTypes << "Edit Column" << "Memory" << 2u;
    QTest::newRow("custom column keeps its own items")
        << false << int(ColumnTypes::CUSTOM) << 5u << hwTypes << "Edit Column" << "Custom" << 5u;
    // Buses is not among the software types, so the form falls back to IO and its preset 1,
    // although the column stores 12.
    QTest::newRow("buses column in a SW design reads IO")
        << true << int(ColumnTypes::BUSES) << 12u << swTypes << "Edit Column" << "IO" << 1u;
    QTest::newRow("unknown content type reads IO")
        << false << 9 << 6u << hwTypes << "Edit Column" << "IO" << 1u;
}

void tst_ColumnEditDialog::startsFromTheColumnOrAnEmptyForm()
{
    QFETCH(bool, swDesign);
    QFETCH(int, columnType);
    QFETCH(unsigned int, storedAllowed);
    QFETCH(QStringList, types);
    QFETCH(QString, title);
    QFETCH(QString, type);
    QFETCH(unsigned int, allowed);

    ColumnScene scene;
    TestColumn* column = nullptr;
    if (columnType >= 0)
    {
        column = scene.addColumn("Blocks", ColumnTypes::ColumnContentType(columnType), 319);
        column->getColumnDesc()->setAllowedItems(storedAllowed);
    }
    ColumnEditDialog dialog(nullptr, swDesign, column);

    QCOMPARE(itemTexts(*dialog.findChild<QComboBox*>()), types);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.findChild<QComboBox*>()->currentText(), type);
    QCOMPARE(dialog.getName(), column ? QString("Blocks") : QString());
    QCOMPARE(dialog.getAllowedItems(), allowed);
    // Software designs hide the boxes, yet getAllowedItems() still answers with the preset of the
    // type.
    QCOMPARE(dialog.findChild<QGroupBox*>()->isVisibleTo(&dialog), !swDesign);
    // Equal limits mean that the user can't resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The column is only read.
    if (column)
    {
        QCOMPARE(column->getColumnDesc()->getAllowedItems(), storedAllowed);
    }
}

void tst_ColumnEditDialog::typeChoosesPresetOrFreesTheBoxes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<unsigned int>("allowed");
    QTest::addColumn<bool>("enabled");

    // Each row starts from Buses (12), so Custom shows that it keeps the boxes.
    QTest::newRow("IO") << "IO" << int(ColumnTypes::IO) << 1u << false;
    QTest::newRow("Components") << "Components" << int(ColumnTypes::COMPONENTS) << 2u << false;
    QTest::newRow("Memory") << "Memory" << int(ColumnTypes::MEMORY) << 2u << false;
    QTest::newRow("Custom keeps") << "Custom" << int(ColumnTypes::CUSTOM) << 12u << true;
}

void tst_ColumnEditDialog::typeChoosesPresetOrFreesTheBoxes()
{
    QFETCH(QString, type);
    QFETCH(int, contentType);
    QFETCH(unsigned int, allowed);
    QFETCH(bool, enabled);

    ColumnEditDialog dialog(nullptr, false);
    auto* combo = dialog.findChild<QComboBox*>();
    // A new form starts at IO, so going to Buses first makes the row "IO" a real change of the
    // combo box too.
    combo->setCurrentText("Buses");
    QCOMPARE(dialog.getAllowedItems(), 12u);
    QCOMPARE(dialog.getContentType(), ColumnTypes::BUSES);
    QCOMPARE(enabledBoxes(dialog), (QList<bool> {false, false, false, false}));

    combo->setCurrentText(type);
    QCOMPARE(int(dialog.getContentType()), contentType);
    QCOMPARE(dialog.getAllowedItems(), allowed);
    QCOMPARE(enabledBoxes(dialog), (QList<bool> {enabled, enabled, enabled, enabled}));

    if (enabled)
    {
        // Custom starts with the 12 left by Buses, which is 8 + 4. Checking box 0 adds 1 and
        // unchecking box 3 takes 8 away, which leaves 5.
        allowedBoxes(dialog).at(0)->setChecked(true);
        allowedBoxes(dialog).at(3)->setChecked(false);
        QCOMPARE(dialog.getAllowedItems(), 1u + 4u);
    }
}

void tst_ColumnEditDialog::editThatDisallowsStackedItemsIsRefused()
{
    ColumnScene scene;
    TestColumn* column = scene.addColumn("Mixed", ColumnTypes::CUSTOM, 319);
    column->getColumnDesc()->setAllowedItems(ColumnTypes::INTERFACE | ColumnTypes::COMPONENT);
    TestBox* box = TestBox::create("box");
    scene.diagram.addItem(box);
    // The check on OK concerns what is stacked in the column, so the box has to be in it before
    // the dialog is used.
    column->addItem(box, true);

    QWidget parent;
    ColumnEditDialog dialog(&parent, false, column);
    // Box 1 is the bit for components, the kind the stacked box needs.
    allowedBoxes(dialog).at(1)->setChecked(false);
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // The answer has to be queued before OK is pressed, since the message is asked for and
    // answered within the click.
    dialogs.answerButton(QMessageBox::Ok);
    pressOk(dialog);

    QCOMPARE(dialogs.requests().size(), 1);
    const UserDialogs::Message& message = dialogs.requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QCoreApplication::applicationName());
    QCOMPARE(message.text,
        QString("The column contains items that would not be allowed in the new column configuration.Please "
                "delete the items of the unallowed type before changing the column configuration."));
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The message belongs to the dialog's parent, not to the dialog itself.
    QCOMPARE(message.parent, &parent);
    // Rejected is also the result of a dialog that has not been closed yet, so this says that the
    // click did not accept it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Only the boxes count: dropping the interfaces leaves the box allowed.
    allowedBoxes(dialog).at(1)->setChecked(true);
    allowedBoxes(dialog).at(0)->setChecked(false);
    pressOk(dialog);
    // Still one request: the second press raised no further message.
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getAllowedItems(), unsigned(ColumnTypes::COMPONENT));
}

QTEST_MAIN(tst_ColumnEditDialog)
#include "tst_ColumnEditDialog.moc"
