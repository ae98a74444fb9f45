/*
 * Drives the address block page through its own form widgets and checks what reaches the block,
 * what the page shows and which signals it reports. Each test builds a BlockPage, which fills in
 * the block, creates and refreshes the page, and attaches the probe last, so the recorded events
 * start after setup. Edits are made by setting a widget's value and then emitting the signal a
 * user would have caused. Expected results are read from the shared block, the tool tips and the
 * order of the probe's events.
 */
#include "MemoryMapsFixture.h"
#include "PageProbe.h"

#include <common/UsageComboBox.h>
#include <componenteditor/memoryMaps/AddressBlockEditor.h>
#include <componenteditor/memoryMaps/SingleAddressBlockEditor.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QtTest>

namespace
{
// Members are destroyed in reverse order of declaration, so the probe goes before the page it
// watches, and the page before this handle to the block.
struct BlockPage : MemoryMapsFixture
{
    QSharedPointer<AddressBlock> block{makeBlock("regs", "uuid_width", "256", "32")};
    QScopedPointer<SingleAddressBlockEditor> page;
    QScopedPointer<PageProbe> probe;

    // The usage and the optional register must be in the block before the page is created, because
    // the tests read the page's starting state straight after this constructor. The probe comes
    // after refresh() so that its list starts empty.
    explicit BlockPage(General::Usage usage, bool withRegister = false)
    {
        block->setUsage(usage);
        if (withRegister)
        {
            block->getRegisterData()->append(makeRegister("ctrl", "0"));
        }
        page.reset(new SingleAddressBlockEditor(block, component, &library, finder, formatter, parser,
            blockValidator));
        countReferencesOf(page.data());
        page->refresh();
        probe.reset(new PageProbe(page.data()));
    }

    ExpressionEditor* editor(const QString& label) const { return formField<ExpressionEditor>(page.data(), label); }
    AddressBlockEditor* registers() const { return page->findChild<AddressBlockEditor*>(); }
    void chooseUsage(const QString& text)
    {
        // QComboBox emits activated only for a user's action, not for setCurrentText(), so the
        // signal is emitted by hand. The text has to match an entry of the combo, otherwise the
        // current entry would stay selected.
        auto* usage = formField<UsageComboBox>(page.data(), "Usage:");
        usage->setCurrentText(text);
        emit usage->activated(text);
    }
};
}

class tst_SingleAddressBlockEditor : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void registersFollowTheUsage_data();
    void registersFollowTheUsage();
    void expressionEditsStoreThenRedraw_data();
    void expressionEditsStoreThenRedraw();
    void presenceHasNoToolTipUntilEdited();
    void refreshEmitsNothing();
};

void tst_SingleAddressBlockEditor::layout()
{
    BlockPage t(General::REGISTER);
    QCOMPARE(formLabels(t.page.data(), "Address block definition"), QStringList({"Base Address [AUB], f(x):",
        "Range [AUB], f(x):", "Width [bits], f(x):", "Is present, f(x):", "Usage:", "Access:", "Volatile:"}));
    for (const char* label : {"Base Address [AUB], f(x):", "Range [AUB], f(x):", "Width [bits], f(x):"})
    {
        QVERIFY2(t.editor(label)->property("mandatoryField").toBool(), label);
    }
    QVERIFY(!t.editor("Is present, f(x):")->property("mandatoryField").toBool());
    // The tool tip shows the evaluated value, not the expression: the base address is entered as
    // uuid_width and appears as 32.
    QCOMPARE(t.editor("Base Address [AUB], f(x):")->toolTip(), QStringLiteral("32"));
    QCOMPARE(t.editor("Range [AUB], f(x):")->toolTip(), QStringLiteral("256"));
    QSignalSpy help(t.page.data(), &ItemEditor::helpUrlRequested);
    t.page->show();
    t.page->hide();
    t.page->show();
    // Help is requested on each show and not on hide, so show, hide, show gives two requests.
    QCOMPARE(help.count(), 2);
    QCOMPARE(help.first().first().toString(), QStringLiteral("componenteditor/addressblock.html"));
}

void tst_SingleAddressBlockEditor::registersFollowTheUsage_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<bool>("withRegister");
    QTest::addColumn<bool>("enabledAtStart");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<int>("storedUsage");

    QTest::newRow("memory to register") << int(General::MEMORY) << false << false << "register" << true
                                        << int(General::REGISTER);
    QTest::newRow("register to reserved") << int(General::REGISTER) << false << true << "reserved" << false
                                          << int(General::RESERVED);
    // Choosing the empty entry stores USAGE_COUNT, and the register editor is enabled for it.
    QTest::newRow("memory to not set") << int(General::MEMORY) << false << false << "" << true
                                       << int(General::USAGE_COUNT);
    // A register already in the block keeps the register editor enabled, even for the usages
    // memory and reserved, which disable it in the rows without one.
    QTest::newRow("memory holding registers") << int(General::MEMORY) << true << true << "reserved" << true
                                              << int(General::RESERVED);
}

void tst_SingleAddressBlockEditor::registersFollowTheUsage()
{
    QFETCH(int, usage);
    QFETCH(bool, withRegister);
    QFETCH(QString, chosen);
    BlockPage t(static_cast<General::Usage>(usage), withRegister);
    QTEST(t.registers()->isEnabled(), "enabledAtStart");
    t.chooseUsage(chosen);
    QTEST(t.registers()->isEnabled(), "enabledAfter");
    QTEST(int(t.block->getUsage()), "storedUsage");
    // A usage change is reported once as content and, unlike an expression edit, without a
    // graphics event.
    QCOMPARE(t.probe->events, QStringList({"content"}));
}

void tst_SingleAddressBlockEditor::expressionEditsStoreThenRedraw_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("base") << "Base Address [AUB], f(x):";
    QTest::newRow("range") << "Range [AUB], f(x):";
    QTest::newRow("width") << "Width [bits], f(x):";
    QTest::newRow("presence") << "Is present, f(x):";
}

void tst_SingleAddressBlockEditor::expressionEditsStoreThenRedraw()
{
    QFETCH(QString, label);
    BlockPage t(General::REGISTER);
    QStringList stored;
    // The lambda runs while contentChanged is being emitted, so it captures the block as a
    // listener would find it at that moment. Joining four values lets one check serve every row.
    connect(t.page.data(), &ItemEditor::contentChanged, [&t, &stored]() {
        stored << t.block->getBaseAddress() + "|" + t.block->getRange() + "|" + t.block->getWidth() + "|" +
                t.block->getIsPresent();
    });
    t.editor(label)->setExpression(QStringLiteral("uuid_on"));
    emit t.editor(label)->editingFinished();
    QCOMPARE(t.probe->events, QStringList({"content", "graphics"}));
    // The value is stored before the page reports the change.
    QCOMPARE(stored.size(), 1);
    // The fixture's block is made with uuid_width, 256 and 32, so uuid_on can only have come from
    // the edit.
    QVERIFY(stored.first().contains("uuid_on"));
    QCOMPARE(t.editor(label)->toolTip(), QStringLiteral("1"));
}

void tst_SingleAddressBlockEditor::presenceHasNoToolTipUntilEdited()
{
    BlockPage t(General::REGISTER);
    t.block->setIsPresent(QStringLiteral("uuid_on"));
    t.page->refresh();
    // Refresh leaves this tool tip empty although the presence expression is set; an edit of the
    // same editor does fill it, as the presence row of the expression test shows with 1.
    QCOMPARE(t.editor("Is present, f(x):")->toolTip(), QString());
    QCOMPARE(t.editor("Width [bits], f(x):")->toolTip(), QStringLiteral("32"));
}

void tst_SingleAddressBlockEditor::refreshEmitsNothing()
{
    BlockPage t(General::REGISTER);
    t.block->setRange(QStringLiteral("uuid_width*uuid_on"));
    t.page->refresh();
    // The second call covers a refresh with nothing changed since the last one, the first a
    // refresh after the range was altered behind the page.
    t.page->refresh();
    QCOMPARE(t.probe->events, QStringList());
}

QTEST_MAIN(tst_SingleAddressBlockEditor)
#include "tst_SingleAddressBlockEditor.moc"
