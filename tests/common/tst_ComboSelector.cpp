/*
 * Runs the selection dialogs of ComboSelector without a user. A test first gives
 * ScriptedUserDialogs a callback, then calls the selecting function; the callback inspects and
 * closes the dialog, and the function returns the outcome. The callback has to be set before the
 * call that opens the dialog.
 */
#include "support/ScriptedUserDialogs.h"

#include <common/ComboSelector.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>

#include <QComboBox>
#include <QtTest>

namespace
{
// A dialog without a combo box gives an empty list, as the loop tests the pointer before using it.
QStringList comboItems(QDialog& dialog)
{
    QComboBox* combo = dialog.findChild<QComboBox*>();
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
    {
        items << combo->itemText(i);
    }
    return items;
}
}

class tst_ComboSelector : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test, so no answer is left over from the one before.
    void init() { ScriptedUserDialogs::current().reset(); }

    void fileTypesInOrder();
    void cancelGivesEmptyText();
    void viewCannotBeTyped();
};

void tst_ComboSelector::fileTypesInOrder()
{
    QStringList items;
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        items = comboItems(dialog);
        // The text differs from the "cSource" passed in, so the result must come from the dialog.
        qobject_cast<QInputDialog*>(&dialog)->setTextValue("mine");
        dialog.accept();
    });
    QCOMPARE(ComboSelector::selectFileType(nullptr, "cSource", "File type:"), QStringLiteral("mine"));
    QCOMPARE(items.size(), 33);
    QCOMPARE(items.first(), QStringLiteral("asmSource"));
    QCOMPARE(items.at(11), QStringLiteral("systemCSource-2.0"));
    QCOMPARE(items.at(18), QStringLiteral("systemVerilogSource-3.1a"));
    QCOMPARE(items.last(), QStringLiteral("unknown"));
}

void tst_ComboSelector::cancelGivesEmptyText()
{
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) {
        // The current value passed in is what the dialog shows first.
        QCOMPARE(qobject_cast<QInputDialog*>(&dialog)->textValue(), QStringLiteral("documentation"));
        dialog.reject();
    });
    QCOMPARE(ComboSelector::selectGroupType(nullptr, "documentation", "Group:"), QString());
}

void tst_ComboSelector::viewCannotBeTyped()
{
    auto component = QSharedPointer<Component>::create();
    for (const char* name : {"rtl", "structural"})
    {
        auto view = QSharedPointer<View>::create();
        view->setName(name);
        component->getViews()->append(view);
    }
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) {
        QCOMPARE(comboItems(dialog), QStringList({"rtl", "structural"}));
        QVERIFY(!dialog.findChild<QComboBox*>()->isEditable());
        dialog.accept();
    });
    // No view is called "missing", so the dialog falls back to the first one, and accepting it
    // unchanged gives "rtl".
    QCOMPARE(ComboSelector::selectView(component, nullptr, "missing", "View:"), QStringLiteral("rtl"));
}

QTEST_MAIN(tst_ComboSelector)
#include "tst_ComboSelector.moc"
