/*
 * Exercises the page that edits one remap condition, from the value widget through the delegate to
 * the whole page in a window. Edits made through widgets or the delegate pass into the view's
 * model and are judged by the list of remap ports that the page was given. The value widget is
 * also tested alone, where a value is either one expression or a text such as {,,1,} with one part
 * per bit, lowest index first. Column 0 of the view holds the port name, column 1 the left bound
 * and column 3 the value.
 */
#include "RemapFixture.h"

#include <common/EditableTableView.h>
#include <componenteditor/remapStates/RemapConditionDelegate.h>
#include <componenteditor/remapStates/RemapConditionEditor.h>
#include <componenteditor/remapStates/ValueOrIndexedValueEditor.h>
#include <expressions/editors/ArrayView.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

class tst_RemapConditionEditor : public QObject
{
    Q_OBJECT

private slots:
    void valueEditorFillsOneSideAtATime();
    void valueEditorReadsBitsFromLowestIndex_data();
    void valueEditorReadsBitsFromLowestIndex();
    void valueEditorConsumesPresses();
    void delegateChoosesEditorByRow_data();
    void delegateChoosesEditorByRow();
    void portSelectorOffersFreePortsAndCurrent();
    void valueEditorGeometryFitsViewport_data();
    void valueEditorGeometryFitsViewport();
    void refreshTakesPortsButKeepsRows();
    void bitsOutsideTheBoundsShowAndEditAsOneValue();

private:
    // Members are destroyed in reverse order, so window goes first and takes the editor with it
    // while the fixture and the port list are still there.
    struct Page
    {
        RemapFixture fixture;
        QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts;
        RemapConditionEditor* editor = nullptr;
        EditableTableView* view = nullptr;
        RemapConditionDelegate* delegate = nullptr;
        QWidget window;

        explicit Page(const QString& stored) : remapPorts(RemapFixture::remapPorts(stored))
        {
            editor = new RemapConditionEditor(remapPorts, fixture.component, fixture.finder, fixture.formatter,
                &window);
            view = editor->findChild<EditableTableView*>();
            delegate = qobject_cast<RemapConditionDelegate*>(view->itemDelegate());
            window.resize(600, 400);
        }

        // The row shows its port name in column 0; the view sorts by it.
        QModelIndex cell(const QString& port, int column) const
        {
            QAbstractItemModel* model = view->model();
            // The first row with the name wins, so this cannot tell several rows of one port
            // apart.
            for (int row = 0; row < model->rowCount(); ++row)
            {
                if (model->index(row, 0).data().toString() == port)
                {
                    return model->index(row, column);
                }
            }
            return QModelIndex();
        }
    };

    static ValueOrIndexedValueEditor* valueEditor(RemapFixture& fixture)
    {
        return new ValueOrIndexedValueEditor(fixture.finder, fixture.parser, fixture.formatter);
    }
};

// The expression field and the bit table exclude each other: once one holds something the other is
// disabled, and emptying it frees both. This keeps getRemapValue() from having two sources at
// once.
void tst_RemapConditionEditor::valueEditorFillsOneSideAtATime()
{
    RemapFixture fixture;
    QScopedPointer<ValueOrIndexedValueEditor> editor(valueEditor(fixture));
    editor->setRemapValue(QString(), 3, 0);
    auto* single = editor->findChild<ExpressionEditor*>();
    auto* bits = editor->findChild<ArrayView*>();
    QVERIFY(single->isEnabled());
    QVERIFY(bits->isEnabled());

    QTest::keyClicks(single, QStringLiteral("5"));
    // The widget is never shown and so loses no focus; the signal that ends the edit is raised by
    // name.
    QMetaObject::invokeMethod(single, "editingFinished");
    QVERIFY(!bits->isEnabled());
    QCOMPARE(editor->getRemapValue(), QStringLiteral("5"));

    QTest::keyClick(single, Qt::Key_Backspace);
    QMetaObject::invokeMethod(single, "editingFinished");
    QVERIFY(bits->isEnabled());

    QAbstractItemModel* bitModel = bits->model();
    // Row 2 is index 2 of 3..0 and column 1 its value. The result has four parts with the third
    // filled: {,,1,}.
    QVERIFY(bitModel->setData(bitModel->index(2, 1), QStringLiteral("1")));
    QVERIFY(!single->isEnabled());
    QCOMPARE(editor->getRemapValue(), QStringLiteral("{,,1,}"));

    // With its last bit emptied the value is an empty string, not {,,,}, so it counts as nothing
    // entered.
    QVERIFY(bitModel->setData(bitModel->index(2, 1), QString()));
    QVERIFY(single->isEnabled());
    QCOMPARE(editor->getRemapValue(), QString());
}

void tst_RemapConditionEditor::valueEditorReadsBitsFromLowestIndex_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("firstIndex");
    QTest::addColumn<QString>("firstBit");
    QTest::addColumn<bool>("singleEnabled");
    QTest::addColumn<bool>("bitsEnabled");

    // Parts run from the lowest index up whichever bound is larger, so {1,,,0} puts 1 at index 0
    // for 3..0 and for 0..3. With 23..16 the first part belongs to 16 and the 1 in the second to
    // 17.
    QTest::newRow("bits of 3..0") << "{1,,,0}" << 3 << 0 << "0" << "1" << false << true;
    QTest::newRow("bits of 0..3") << "{1,,,0}" << 0 << 3 << "0" << "1" << false << true;
    QTest::newRow("bits of 23..16") << "{,1,,,,,,}" << 23 << 16 << "16" << "" << false << true;
    QTest::newRow("whole value") << "5" << 3 << 0 << "0" << "" << true << false;
    QTest::newRow("nothing yet") << "" << 3 << 0 << "0" << "" << true << true;
}

void tst_RemapConditionEditor::valueEditorReadsBitsFromLowestIndex()
{
    QFETCH(QString, value);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, firstIndex);
    QFETCH(QString, firstBit);
    QFETCH(bool, singleEnabled);
    QFETCH(bool, bitsEnabled);

    RemapFixture fixture;
    QScopedPointer<ValueOrIndexedValueEditor> editor(valueEditor(fixture));
    editor->setRemapValue(value, left, right);
    QAbstractItemModel* bitModel = editor->findChild<ArrayView*>()->model();

    QCOMPARE(bitModel->rowCount(), qAbs(left - right) + 1);
    QCOMPARE(bitModel->index(0, 0).data().toString(), firstIndex);
    QCOMPARE(bitModel->index(0, 1).data(Qt::EditRole).toString(), firstBit);
    QCOMPARE(editor->findChild<ExpressionEditor*>()->isEnabled(), singleEnabled);
    QCOMPARE(editor->findChild<ArrayView*>()->isEnabled(), bitsEnabled);
    // Loading without an edit must give the same text back, or opening and closing the editor
    // would change the stored value.
    QCOMPARE(editor->getRemapValue(), value);
}

void tst_RemapConditionEditor::valueEditorConsumesPresses()
{
    RemapFixture fixture;
    QScopedPointer<ValueOrIndexedValueEditor> editor(valueEditor(fixture));
    editor->setRemapValue(QString(), 3, 0);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QObject* label = editor->findChild<QLabel*>();
    // A press that is not consumed goes on up through the parent widgets, which in a table include
    // the viewport under the editor. The filter therefore returns true for a press on label, table
    // or field, and lets the release through.
    QVERIFY(editor->eventFilter(label, &press));
    QVERIFY(editor->eventFilter(editor->findChild<ArrayView*>(), &press));
    QVERIFY(editor->eventFilter(editor->findChild<ExpressionEditor*>(), &press));
    QVERIFY(!editor->eventFilter(label, &release));
}

void tst_RemapConditionEditor::delegateChoosesEditorByRow_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("perBit");

    // A port with bounds gets the per-bit editor; one without bounds, or absent from the
    // component, gets a plain expression editor. hex shows that bounds written as based literals
    // count as well.
    QTest::newRow("vector 7..0") << "data" << true;
    QTest::newRow("mended: vector in hex") << "hex" << true;
    QTest::newRow("scalar") << "en" << false;
    QTest::newRow("missing port") << "ghost" << false;
}

void tst_RemapConditionEditor::delegateChoosesEditorByRow()
{
    QFETCH(QString, port);
    QFETCH(bool, perBit);

    Page page(port + QStringLiteral("=1"));
    const QModelIndex value = page.cell(port, 3);
    QScopedPointer<QWidget> editor(
        page.delegate->createEditor(page.view->viewport(), QStyleOptionViewItem(), value));
    QCOMPARE(qobject_cast<ValueOrIndexedValueEditor*>(editor.data()) != nullptr, perBit);
    QCOMPARE(qobject_cast<ExpressionEditor*>(editor.data()) != nullptr, !perBit);

    // Loads and stores without typing; the value must come back as one whole-port entry, not as a
    // bit.
    page.delegate->setEditorData(editor.data(), value);
    page.delegate->setModelData(editor.data(), page.view->model(), value);
    QCOMPARE(RemapFixture::text(*page.remapPorts), port + QStringLiteral("=1"));
}

void tst_RemapConditionEditor::portSelectorOffersFreePortsAndCurrent()
{
    Page page(QStringLiteral("data=1;ctl=2"));
    page.editor->refresh();

    QScopedPointer<QWidget> editor(page.delegate->createEditor(page.view->viewport(), QStyleOptionViewItem(),
        page.cell(QStringLiteral("ctl"), 0)));
    auto* selector = qobject_cast<ReferenceSelector*>(editor.data());
    QVERIFY(selector);
    QStringList names;
    for (int i = 0; i < selector->count(); ++i)
    {
        names.append(selector->itemText(i));
    }
    // An empty entry comes first, then the unused ports in component order, then the row's own
    // port at the end. data is missing because another row uses it.
    QCOMPARE(names, (QStringList{"", "rev", "hex", "upper", "en", "ctl"}));

    page.delegate->setEditorData(selector, page.cell(QStringLiteral("ctl"), 0));
    QCOMPARE(selector->currentText(), QStringLiteral("ctl"));
    selector->setCurrentIndex(selector->findText(QStringLiteral("rev")));
    // The row is looked up as ctl for the last time here; after this it is named rev and keeps its
    // value 2.
    page.delegate->setModelData(selector, page.view->model(), page.cell(QStringLiteral("ctl"), 0));
    QCOMPARE(RemapFixture::text(*page.remapPorts), QStringLiteral("data=1;rev=2"));
}

void tst_RemapConditionEditor::valueEditorGeometryFitsViewport_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<int>("cellTop");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");

    // Wanted height: 23 per bit and 92 for the rest.
    QTest::newRow("room below, never above the top") << "ctl" << 400 << 10 << 0 << 184;
    // The editor starts 20 above the cell: 100 - 20 = 80, while the row before has 10 - 20 = -10,
    // held at 0. ctl has four bits, so 4 * 23 + 92 = 184.
    QTest::newRow("room below") << "ctl" << 400 << 100 << 80 << 184;
    // 300 - 20 = 280 would end at 464, beyond 400, so the top moves to 400 - 184 = 216.
    QTest::newRow("moved up to fit") << "ctl" << 400 << 300 << 216 << 184;
    // data wants 8 * 23 + 92 = 276; with only 200 to fill it gets 200 and starts at 0.
    QTest::newRow("taller than the viewport") << "data" << 200 << 50 << 0 << 200;
}

void tst_RemapConditionEditor::valueEditorGeometryFitsViewport()
{
    QFETCH(QString, port);
    QFETCH(int, viewportHeight);
    QFETCH(int, cellTop);
    QFETCH(int, top);
    QFETCH(int, height);

    Page page(port + QStringLiteral("=1"));
    // Must be declared before the scoped editor, its child, so that the editor goes first. The
    // other way round this widget would delete its child and the pointer would delete it again.
    QWidget viewport;
    viewport.resize(500, viewportHeight);
    const QModelIndex value = page.cell(port, 3);
    QScopedPointer<QWidget> editor(page.delegate->createEditor(&viewport, QStyleOptionViewItem(), value));
    QStyleOptionViewItem option;
    option.rect = QRect(30, cellTop, 120, 22);
    page.delegate->updateEditorGeometry(editor.data(), option, value);

    QCOMPARE(editor->x(), 30);
    QCOMPARE(editor->y(), top);
    QCOMPARE(editor->height(), height);
}

void tst_RemapConditionEditor::refreshTakesPortsButKeepsRows()
{
    Page page(QStringLiteral("data@0=1"));
    page.fixture.component->getPorts()->first()->setLeftBound(QStringLiteral("3"));
    page.editor->refresh();

    QCOMPARE(page.view->model()->rowCount(), 1);
    QCOMPARE(page.cell(QStringLiteral("data"), 1).data().toString(), QStringLiteral("3"));
    // The row was built for eight bits and stays so until it is edited.
    QCOMPARE(page.cell(QStringLiteral("data"), 3).data(Qt::EditRole).toString(), QStringLiteral("{1,,,,,,,}"));
    // Eight parts have seven commas where 3..0 asks for three, so the value turns red.
    QCOMPARE(page.cell(QStringLiteral("data"), 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// Bits 8 and -1 of data [7:0] keep rows of their own: shown red with the bounds they miss, and
// edited on the shown page as one value that keeps its bit.
void tst_RemapConditionEditor::bitsOutsideTheBoundsShowAndEditAsOneValue()
{
    Page page(QStringLiteral("data@3=1;data@8=0;data@-1=1"));
    // window has no layout, so the editor is given its size by hand.
    page.editor->resize(page.window.size());
    page.window.show();
    QApplication::setActiveWindow(&page.window);
    // Keys go to the focus widget of an active window, so the Return below needs this to have
    // succeeded.
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    QAbstractItemModel* rows = page.view->model();
    QCOMPARE(rows->rowCount(), 3);

    // The row of bit 3 holds the array text; bit 8 holds 0 and bit -1 holds 1.
    QModelIndex bitEight;
    for (int row = 0; row < rows->rowCount(); ++row)
    {
        // All three rows are named data, so the value has to tell which bit a row holds.
        const QModelIndex value = rows->index(row, 3);
        const QString text = value.data(Qt::EditRole).toString();
        const QColor colour = value.data(Qt::ForegroundRole).value<QColor>();
        if (text.startsWith(QLatin1Char('{')))
        {
            QCOMPARE(colour, QColor(Qt::black));
            continue;
        }
        const QString bit = text == QLatin1String("0") ? QStringLiteral("8") : QStringLiteral("-1");
        QCOMPARE(colour, QColor(Qt::red));
        QCOMPARE(value.data(Qt::ToolTipRole).toString(),
            QStringLiteral("Bit %1 lies outside the bounds [7:0] of port data.").arg(bit));
        if (bit == QLatin1String("8"))
        {
            bitEight = value;
        }
    }

    // A user's double click: the first click presses the cell.
    const QPoint onCell = page.view->visualRect(bitEight).center();
    QTest::mouseClick(page.view->viewport(), Qt::LeftButton, Qt::NoModifier, onCell);
    QTest::mouseDClick(page.view->viewport(), Qt::LeftButton, Qt::NoModifier, onCell);
    // data is a vector, but this row holds one bit outside it, so the per-bit editor must not
    // open.
    QVERIFY(!page.view->findChild<ValueOrIndexedValueEditor*>());
    auto* editor = page.view->viewport()->findChild<ExpressionEditor*>();
    QVERIFY(editor);
    QCOMPARE(editor->toPlainText(), QStringLiteral("0"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1"));
    // Sent to the window, not to the editor, so that Qt finds the focus widget itself as it does
    // for a real key.
    QTest::keyClick(page.window.windowHandle(), Qt::Key_Return);

    QCOMPARE(RemapFixture::text(*page.remapPorts), QStringLiteral("data@-1=1;data@3=1;data@8=1"));
}

QTEST_MAIN(tst_RemapConditionEditor)
#include "tst_RemapConditionEditor.moc"
