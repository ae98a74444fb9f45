/*
 * Checks the page that edits one register: its form labels, which fields are mandatory, and how an
 * edit travels from a widget to the register and out as signals. Fields are looked up by their
 * label text, so the labels are part of what the tests rely on. A probe attached after the first
 * fill records the signals, and the tests compare its list exactly.
 */
#include "MemoryMapsFixture.h"
#include "PageProbe.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <componenteditor/memoryMaps/SingleRegisterEditor.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QtTest>

namespace
{
// A register with one field and the page over it. The register is declared before the page, so it
// exists when the constructor builds the page.
struct RegisterPage : MemoryMapsFixture
{
    QSharedPointer<Register> reg{makeRegister("ctrl", "uuid_width", "32", "4")};
    QScopedPointer<SingleRegisterEditor> page;
    QScopedPointer<PageProbe> probe;

    RegisterPage()
    {
        reg->getFields()->append(makeField("enable", "0", "1"));
        page.reset(new SingleRegisterEditor(reg, component, &library, finder, formatter, parser,
            registerValidator));
        countReferencesOf(page.data());
        page->refresh();
        // Created after the refresh, so the signals of the first fill are not in its list.
        probe.reset(new PageProbe(page.data()));
    }

    ExpressionEditor* editor(const QString& label) const { return formField<ExpressionEditor>(page.data(), label); }
};
}

class tst_SingleRegisterEditor : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void edits_data();
    void edits();
    void emptyChoicesClear();
    void refreshEmitsNothing();
};

void tst_SingleRegisterEditor::layout()
{
    RegisterPage t;
    QCOMPARE(formLabels(t.page.data(), "Register definition"), QStringList({"Offset [AUB], f(x):",
        "Size [bits], f(x):", "Dimension, f(x):", "Is present, f(x):", "Volatile:", "Access:"}));
    QVERIFY(t.editor("Offset [AUB], f(x):")->property("mandatoryField").toBool());
    QVERIFY(t.editor("Size [bits], f(x):")->property("mandatoryField").toBool());
    QVERIFY(!t.editor("Dimension, f(x):")->property("mandatoryField").toBool());
    QVERIFY(!t.editor("Is present, f(x):")->property("mandatoryField").toBool());
    // The offset is stored as the expression uuid_width; the tooltip shows its value, 32.
    QCOMPARE(t.editor("Offset [AUB], f(x):")->toolTip(), QStringLiteral("32"));
    // An access that is not set shows the empty last item.
    auto* access = formField<AccessComboBox>(t.page.data(), "Access:");
    QCOMPARE(access->currentIndex(), access->count() - 1);
    QSignalSpy help(t.page.data(), &ItemEditor::helpUrlRequested);
    t.page->show();
    // The value() calls return an empty default when no signal came, so a missing request fails
    // the comparison instead of reading past the end.
    QCOMPARE(help.value(0).value(0).toString(), QStringLiteral("componenteditor/register.html"));
}

void tst_SingleRegisterEditor::edits_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("offset") << "Offset [AUB], f(x):";
    QTest::newRow("size") << "Size [bits], f(x):";
    QTest::newRow("dimension") << "Dimension, f(x):";
    QTest::newRow("presence") << "Is present, f(x):";
}

void tst_SingleRegisterEditor::edits()
{
    QFETCH(QString, label);
    RegisterPage t;
    t.editor(label)->setExpression(QStringLiteral("2"));
    emit t.editor(label)->editingFinished();
    QCOMPARE(t.probe->events, QStringList({"content", "graphics"}));
    const QStringList stored({t.reg->getAddressOffset(), t.reg->getSize(), t.reg->getDimension(),
        t.reg->getIsPresent()});
    // None of the four starts as 2, so a count of 1 shows that the edit reached one property and
    // did not spill into another.
    QCOMPARE(stored.count(QStringLiteral("2")), 1);
    QCOMPARE(t.editor(label)->toolTip(), QStringLiteral("2"));
}

void tst_SingleRegisterEditor::emptyChoicesClear()
{
    RegisterPage t;
    auto* volatility = formField<BooleanComboBox>(t.page.data(), "Volatile:");
    volatility->setCurrentIndex(0);
    // Changing the index from code does not emit activated, which Qt keeps for the user's choice,
    // so the test sends it.
    emit volatility->activated(QStringLiteral("true"));
    QCOMPARE(t.reg->getVolatile(), QStringLiteral("true"));
    // Index 2 is the empty choice: it clears the stored value, and the refresh below finds the
    // same item again for an empty value.
    volatility->setCurrentIndex(2);
    emit volatility->activated(QString());
    QCOMPARE(t.reg->getVolatile(), QString());
    t.page->refresh();
    QCOMPARE(volatility->currentIndex(), 2);
    // One entry for each of the two choices. Volatility does not report graphics, unlike the
    // expression fields, and the refresh adds nothing.
    QCOMPARE(t.probe->events, QStringList({"content", "content"}));
}

void tst_SingleRegisterEditor::refreshEmitsNothing()
{
    RegisterPage t;
    // Written past the page, so only the refresh can bring it in; the tooltip of 32 proves that it
    // did.
    t.reg->setDimension(QStringLiteral("uuid_width"));
    t.page->refresh();
    QCOMPARE(t.probe->events, QStringList());
    QCOMPARE(t.editor("Dimension, f(x):")->toolTip(), QStringLiteral("32"));
}

QTEST_MAIN(tst_SingleRegisterEditor)
#include "tst_SingleRegisterEditor.moc"
