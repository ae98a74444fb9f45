/*
 * Checks which editor the delegate creates for each column of the signal table, then carries a
 * value from cell to editor and back. The model supplies the cells from the shared fixture, while
 * the delegate gets the bus definition directly, since its group choices come from there. Every
 * data row starts with a new definition, model and delegate, so an edit made in one row cannot
 * show in the next.
 */
#include "SignalFixture.h"
#include "support/WidgetTexts.h"

#include <definitioneditors/busdefinition/BusPortsDelegate.h>
#include <definitioneditors/busdefinition/BusPortsModel.h>

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QtTest>

// The cell editors of the signal table, column by column, and how they read and write cells.
class tst_BusPortsDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editors_data();
    void editors();
    void editorDataRoundTrip_data();
    void editorDataRoundTrip();
    void groupsNeedABus();

private:
    QSharedPointer<AbstractionDefinition> definition_;
    QScopedPointer<BusPortsModel> model_;
    QScopedPointer<BusPortsDelegate> delegate_;
    // Parent of the created editors. Each test holds its editor in a scoped pointer, so the editor
    // is deleted first and leaves this widget's children by itself.
    QWidget parent_;
};

void tst_BusPortsDelegate::init()
{
    definition_ = SignalFixture::abstraction();
    model_.reset(new BusPortsModel);
    model_->setAbsDef(definition_);
    delegate_.reset(new BusPortsDelegate);
    delegate_->setBusDef(SignalFixture::bus());
}

void tst_BusPortsDelegate::editors_data()
{
    // An empty choices list means that a line edit is expected, and top is then the validator's
    // upper limit, or -1 for a line edit without a number validator.
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("top");

    const QStringList line;
    QTest::newRow("name: free text") << int(BusPortsModel::NAME) << line << -1;
    QTest::newRow("mode") << int(BusPortsModel::MODE) << QStringList{"master", "slave", "system"} << -1;
    QTest::newRow("presence") << int(BusPortsModel::PRESENCE) << QStringList{"required", "optional", "illegal"} << -1;
    QTest::newRow("direction") << int(BusPortsModel::DIRECTION) << QStringList{"in", "out", "inout"} << -1;
    QTest::newRow("width: digits up to 99999") << int(BusPortsModel::WIDTH) << line << 99999;
    QTest::newRow("default value: digits up to 99999") << int(BusPortsModel::DEFAULT_VALUE) << line << 99999;
    QTest::newRow("driver") << int(BusPortsModel::DRIVER) << QStringList{"none", "any", "clock", "singleShot"} << -1;
    QTest::newRow("qualifier") << int(BusPortsModel::QUALIFIER)
                               << QStringList{"address", "data", "data/address", "clock", "reset", "any"} << -1;
    QTest::newRow("system group: the bus's groups after an empty one") << int(BusPortsModel::SYSTEM_GROUP)
                                                                      << QStringList{"", "sys"} << -1;
    QTest::newRow("description: free text") << int(BusPortsModel::DESCRIPTION) << line << -1;
}

void tst_BusPortsDelegate::editors()
{
    QFETCH(int, column);
    QFETCH(QStringList, choices);
    QFETCH(int, top);

    // Row 2 is IRQ's system row in group "sys", one whose group cell is editable, so a single row
    // serves for every column.
    QScopedPointer<QWidget> editor(delegate_->createEditor(&parent_, QStyleOptionViewItem(), model_->index(2, column)));
    QVERIFY(editor);
    if (!choices.isEmpty())
    {
        auto* combo = qobject_cast<QComboBox*>(editor.data());
        QVERIFY(combo);
        QVERIFY(!combo->isEditable());
        // Compares the order of the entries as well as their texts.
        QCOMPARE(itemTexts(*combo), choices);
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(editor.data());
    QVERIFY(line);
    const auto* numbers = qobject_cast<const QIntValidator*>(line->validator());
    QCOMPARE(numbers ? numbers->top() : -1, top);
    if (numbers)
    {
        QCOMPARE(numbers->bottom(), 0);
        int position = 0;
        // A letter can't become part of a number by further typing, so the validator must answer
        // Invalid and not Intermediate.
        QString letters("a1");
        QCOMPARE(numbers->validate(letters, position), QValidator::Invalid);
    }
}

void tst_BusPortsDelegate::editorDataRoundTrip_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("name") << 0 << int(BusPortsModel::NAME) << "CLK" << "CLOCK";
    // Row 6 exists only because the test adds a signal first; its name is displayed as "unnamed"
    // but must reach the editor as empty text.
    QTest::newRow("unnamed reads as empty") << 6 << int(BusPortsModel::NAME) << "" << "NEW";
    QTest::newRow("mode selected by its text") << 0 << int(BusPortsModel::MODE) << "master" << "system";
    // "undefined" is not among the mode choices, so the combo box ends up without a current entry
    // and its text is empty.
    QTest::newRow("undefined mode selects nothing") << 5 << int(BusPortsModel::MODE) << "" << "slave";
    QTest::newRow("width") << 0 << int(BusPortsModel::WIDTH) << "1" << "12";
    QTest::newRow("qualifier") << 4 << int(BusPortsModel::QUALIFIER) << "address" << "reset";
    QTest::newRow("group") << 2 << int(BusPortsModel::SYSTEM_GROUP) << "sys" << "";
}

void tst_BusPortsDelegate::editorDataRoundTrip()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    // The new signal goes to the end, leaving rows 0 to 5 in place, and is added before the index
    // is taken because an index should not be kept across an insertion.
    model_->addSignal();
    const QModelIndex index = model_->index(row, column);

    QScopedPointer<QWidget> editor(delegate_->createEditor(&parent_, QStyleOptionViewItem(), index));
    delegate_->setEditorData(editor.data(), index);
    if (auto* combo = qobject_cast<QComboBox*>(editor.data()))
    {
        QCOMPARE(combo->currentText(), shown);
        // The chosen text must be one of the entries: findText gives -1 for an unknown one, which
        // would clear the selection. For the group row the empty text finds the first entry.
        combo->setCurrentIndex(combo->findText(chosen));
    }
    else
    {
        auto* line = qobject_cast<QLineEdit*>(editor.data());
        QCOMPARE(line->text(), shown);
        line->setText(chosen);
    }
    delegate_->setModelData(editor.data(), model_.data(), index);
    // Reads the model again through the edit role, so the check covers what was stored and not
    // what the editor shows.
    QCOMPARE(index.data(Qt::EditRole).toString(), chosen);
}

void tst_BusPortsDelegate::groupsNeedABus()
{
    // The cell itself is editable, yet a delegate that was given no bus definition has no groups
    // to offer and returns no editor.
    BusPortsDelegate withoutBus;
    QVERIFY(!withoutBus.createEditor(&parent_, QStyleOptionViewItem(), model_->index(2, BusPortsModel::SYSTEM_GROUP)));
}

// Creates the application object before the test object, which the QWidget member needs.
QTEST_MAIN(tst_BusPortsDelegate)
#include "tst_BusPortsDelegate.moc"
