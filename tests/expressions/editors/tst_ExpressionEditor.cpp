/*
 * Drives an expression editor with keys, mouse and focus events and checks the two texts it keeps:
 * the one shown, with parameter names, and the expression, with ids. A typed word enters the
 * expression when it is committed, by a separator, an arrow key, a completion or a direct call.
 * Spies watch that a reference is announced when it appears and released when its name is changed
 * or removed. Colours are part of the contract too, as they tell a known name from an unknown
 * word. Most tests start from EditorUnderTest, which joins editor, completer and parameters.
 */
#include "EditorFixture.h"

#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

// One editor with a completer over WIDTH, DEPTH, X, a name holding a separator and mixed-case
// names listed out of order, watched by spies on its reference signals.
class EditorUnderTest
{
public:
    // The member initialisers have already built completionModel when this body runs, so it starts
    // over a list that is still empty. The control-space test relies on the completer offering all
    // seven names afterwards.
    EditorUnderTest()
    {
        fixture.add("uuid_a", "WIDTH", "8");
        fixture.add("uuid_b", "DEPTH", "4");
        fixture.add("uuid_x", "X", "1");
        fixture.add("uuid_c", "a-b", "2");
        fixture.add("uuid_e", "beta", "3");
        fixture.add("uuid_f", "Delta", "5");
        fixture.add("uuid_g", "alpha", "6");

        completionModel.setExpressionParser(fixture.parser);
        completer.setModel(&completionModel);
        editor.setCompleter(&completer);
        editor.show();
        editor.activateWindow();
        // Settles the window's first activation, which selects all text.
        windowActive = QTest::qWaitForWindowActive(&editor);
    }

    // Setting the cursor through the editor makes it react as to a caret moved by the user, which
    // can open the popup; draggingOpensNoPopup() depends on that.
    void placeCursor(int position)
    {
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(position);
        editor.setTextCursor(cursor);
    }

    void select(int start, int end)
    {
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }

    QColor colourAt(int position) const
    {
        QTextCursor cursor(editor.document());
        // A text cursor reports the format of the character before it, hence the step of one. For
        // position 5 in "WIDTH*2" the cursor stands at 6 and reads the star.
        cursor.setPosition(position + 1);
        return cursor.charFormat().foreground().color();
    }

    QModelIndex completionOf(const QString& prefix)
    {
        // The index belongs to the completer's filtered model, not to completionModel, and this is
        // the kind complete() is given. With no match it is invalid.
        completer.setCompletionPrefix(prefix);
        return completer.completionModel()->index(0, 0);
    }

    bool popupShown() const { return completer.popup()->isVisible(); }

    bool windowActive = false;

    // Declaration order matters: the model and the editor take the finder from the fixture, and
    // the spies need a finished editor. Destruction runs backwards, so the editor goes before the
    // completer it was given.
    EditorFixture fixture;
    ComponentParameterModel completionModel{fixture.finder};
    ParameterCompleter completer;
    ExpressionEditor editor{fixture.finder};
    QSignalSpy increased{&editor, &ExpressionEditor::increaseReference};
    QSignalSpy decreased{&editor, &ExpressionEditor::decreaseReference};
};

namespace
{
// The colour name is looked up in the SVG list and gives a green of 100. Qt::darkGreen has 128 and
// would not compare equal.
const QColor DARK_GREEN(QStringLiteral("darkGreen"));
}

class tst_ExpressionEditor : public QObject
{
    Q_OBJECT

private slots:
    void setExpressionShowsNamesAndColours_data();
    void setExpressionShowsNamesAndColours();
    void typedFullNameBecomesReferenceAtSeparator();
    void completionOverReferenceSwapsReferences();
    void backspacingOneLetterReferenceReleasesIt();
    void typingOverSelectedNameReleasesIt();
    void controlSpaceOnEmptyWordListsAllParameters();
    void nameWithSeparatorCountsAsOneWord();
    void mixedCaseNameIsCompleted();
    void returnPassesOnAndClipboardKeysAreSwallowed();
    void arrowKeysCommitTheWord();
    void separatorTypedInsideReferenceReleasesIt();
    void draggingOpensNoPopup();
    // The focus leaving the field finishes an edit when the user changed the text since it was
    // shown or last finished, and finishes none when the user passed through.
    void focusOutFinishesEditing_data();
    void focusOutFinishesEditing();
    void withoutCompletionModelNothingOpens();
    void reservedWordsCanBeReplaced();
};

void tst_ExpressionEditor::setExpressionShowsNamesAndColours_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QList<QColor>>("colours");

    // Positions count in the shown text and pair up with the colours by index. In "WIDTH*2" the
    // name fills 0 to 4, the star is at 5 and the literal at 6.
    QTest::newRow("reference times literal") << "uuid_a*2" << "WIDTH*2" << QList<int>{0, 5, 6}
                                             << QList<QColor>{DARK_GREEN, Qt::black, Qt::black};
    QTest::newRow("unknown word is red") << "foo+1" << "foo+1" << QList<int>{0, 4}
                                         << QList<QColor>{Qt::red, Qt::black};
    QTest::newRow("reserved word, based and decimal literals") << "true+'h1F+5" << "true+'h1F+5"
                                                               << QList<int>{0, 5, 10}
                                                               << QList<QColor>{Qt::black, Qt::black, Qt::black};
    QTest::newRow("reserved words ignore case") << "FALSE" << "FALSE" << QList<int>{0} << QList<QColor>{Qt::black};
    QTest::newRow("comparison of two references") << "uuid_a<=uuid_b" << "WIDTH<=DEPTH" << QList<int>{0, 5, 7}
                                                  << QList<QColor>{DARK_GREEN, Qt::black, DARK_GREEN};
    QTest::newRow("string literal") << "\"text\"" << "\"text\"" << QList<int>{0} << QList<QColor>{Qt::black};
    QTest::newRow("references in a condition") << "uuid_a?uuid_b:1" << "WIDTH?DEPTH:1" << QList<int>{0, 5, 6, 11, 12}
                                               << QList<QColor>{DARK_GREEN, Qt::black, DARK_GREEN, Qt::black, Qt::black};
    QTest::newRow("references beside logical and bitwise operators")
        << "!uuid_a&&uuid_b%2|~uuid_a" << "!WIDTH&&DEPTH%2|~WIDTH" << QList<int>{0, 1, 6, 8, 13, 15, 16, 17}
        << QList<QColor>{Qt::black, DARK_GREEN, Qt::black, DARK_GREEN, Qt::black, Qt::black, Qt::black, DARK_GREEN};
}

void tst_ExpressionEditor::setExpressionShowsNamesAndColours()
{
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    QFETCH(QList<int>, positions);
    QFETCH(QList<QColor>, colours);

    EditorUnderTest test;
    test.editor.setExpression(expression);

    QCOMPARE(test.editor.toPlainText(), shown);
    QCOMPARE(test.editor.getExpression(), expression);
    for (int i = 0; i < positions.size(); ++i)
    {
        QCOMPARE(test.colourAt(positions.at(i)), colours.at(i));
    }
    // Showing a stored expression must not count its references again, nor open the popup although
    // the text changes.
    QVERIFY(test.increased.isEmpty());
    QVERIFY(!test.popupShown());
}

void tst_ExpressionEditor::typedFullNameBecomesReferenceAtSeparator()
{
    EditorUnderTest test;
    QTest::keyClicks(&test.editor, QStringLiteral("WIDTH"));
    QVERIFY(test.popupShown());
    // The separator commits the word before it: WIDTH is a known name, so the expression stores
    // uuid_a and the reference is announced once. The later commit concerns the 2 and must not
    // announce it a second time.
    QTest::keyClick(&test.editor, '+');

    QCOMPARE(test.editor.toPlainText(), QStringLiteral("WIDTH+"));
    QCOMPARE(test.editor.getExpression(), QStringLiteral("uuid_a+"));
    QCOMPARE(spiedIds(test.increased), QStringList({"uuid_a"}));
    QVERIFY(test.decreased.isEmpty());
    QCOMPARE(test.colourAt(0), DARK_GREEN);
    QVERIFY(!test.popupShown());

    QTest::keyClicks(&test.editor, QStringLiteral("2"));
    test.editor.commitCurrentWord();
    QCOMPARE(test.editor.getExpression(), QStringLiteral("uuid_a+2"));
    QCOMPARE(test.increased.size(), 1);
}

void tst_ExpressionEditor::completionOverReferenceSwapsReferences()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("uuid_a+1"));
    // The caret stands inside the name, after WI. The completion has to replace the whole word and
    // not just the part before the caret, which would leave DTH behind. One reference is released,
    // the other taken, and the caret ends behind DEPTH at 5.
    test.placeCursor(2);

    test.editor.complete(test.completionOf(QStringLiteral("DEP")));

    QCOMPARE(test.editor.toPlainText(), QStringLiteral("DEPTH+1"));
    QCOMPARE(test.editor.getExpression(), QStringLiteral("uuid_b+1"));
    QCOMPARE(spiedIds(test.decreased), QStringList({"uuid_a"}));
    QCOMPARE(spiedIds(test.increased), QStringList({"uuid_b"}));
    QCOMPARE(test.editor.textCursor().position(), 5);
}

void tst_ExpressionEditor::backspacingOneLetterReferenceReleasesIt()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("uuid_x+1"));
    test.placeCursor(1);

    // After this key no letter of the name is left, so the commit finds an empty word at the
    // caret. The reference must be released all the same.
    QTest::keyClick(&test.editor, Qt::Key_Backspace);
    test.editor.commitCurrentWord();

    QCOMPARE(test.editor.toPlainText(), QStringLiteral("+1"));
    QCOMPARE(test.editor.getExpression(), QStringLiteral("+1"));
    QCOMPARE(spiedIds(test.decreased), QStringList({"uuid_x"}));
    QVERIFY(test.increased.isEmpty());
}

void tst_ExpressionEditor::typingOverSelectedNameReleasesIt()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("uuid_a*2"));
    test.select(0, 5);

    QTest::keyClick(&test.editor, 'q');
    test.editor.commitCurrentWord();

    QCOMPARE(test.editor.toPlainText(), QStringLiteral("q*2"));
    QCOMPARE(test.editor.getExpression(), QStringLiteral("q*2"));
    QCOMPARE(spiedIds(test.decreased), QStringList({"uuid_a"}));
    QCOMPARE(test.colourAt(0), QColor(Qt::red));
}

void tst_ExpressionEditor::controlSpaceOnEmptyWordListsAllParameters()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("uuid_a+"));
    test.placeCursor(6);

    // The caret is behind the plus, where there is no prefix to match, so the popup offers every
    // parameter. The space itself must not end up in the text.
    QTest::keyClick(&test.editor, Qt::Key_Space, Qt::ControlModifier);

    QVERIFY(test.popupShown());
    QCOMPARE(test.completer.completionCount(), test.fixture.parameters->size());
    QCOMPARE(test.editor.toPlainText(), QStringLiteral("WIDTH+"));
}

void tst_ExpressionEditor::nameWithSeparatorCountsAsOneWord()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("uuid_c+uuid_a"));
    QCOMPARE(test.editor.toPlainText(), QStringLiteral("a-b+WIDTH"));

    test.placeCursor(9);
    // The name a-b contains a minus, which otherwise separates words. Taken apart there, it would
    // shift the words behind it, and a commit at the end could hit the wrong one; the expression
    // must come back unchanged.
    test.editor.commitCurrentWord();
    QCOMPARE(test.editor.getExpression(), QStringLiteral("uuid_c+uuid_a"));

    QTest::keyClick(&test.editor, '*');
    QTest::keyClicks(&test.editor, QStringLiteral("2"));
    test.editor.commitCurrentWord();
    QCOMPARE(test.editor.getExpression(), QStringLiteral("uuid_c+uuid_a*2"));
    QVERIFY(test.decreased.isEmpty());
    QVERIFY(test.increased.isEmpty());

    // Typing at the end of the first name changes that word only.
    test.placeCursor(3);
    QTest::keyClicks(&test.editor, QStringLiteral("c"));
    test.placeCursor(4);
    test.editor.commitCurrentWord();
    QCOMPARE(test.editor.getExpression(), QStringLiteral("a-bc+uuid_a*2"));
    QCOMPARE(spiedIds(test.decreased), QStringList({"uuid_c"}));
}

void tst_ExpressionEditor::mixedCaseNameIsCompleted()
{
    EditorUnderTest test;
    QTest::keyClicks(&test.editor, QStringLiteral("De"));
    // Matching respects case: "De" finds Delta but not DEPTH. The names are sorted ignoring case,
    // so a completer that assumes case-sensitive order could search past a match.
    QCOMPARE(test.completer.completionCount(), 1);
    QCOMPARE(test.completer.currentCompletion(), QStringLiteral("Delta"));

    QTest::keyClicks(&test.editor, QStringLiteral("lta"));
    QTest::keyClick(&test.editor, ')');
    QCOMPARE(test.editor.getExpression(), QStringLiteral("uuid_f)"));
    QCOMPARE(spiedIds(test.increased), QStringList({"uuid_f"}));

    QTest::keyClick(&test.editor, '+');
    QTest::keyClicks(&test.editor, QStringLiteral("al"));
    QCOMPARE(test.completer.completionCount(), 1);
    QCOMPARE(test.completer.currentCompletion(), QStringLiteral("alpha"));
}

void tst_ExpressionEditor::returnPassesOnAndClipboardKeysAreSwallowed()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("uuid_a"));

    // The event is built by hand so that its accepted flag can be read afterwards. It starts out
    // accepted, so the editor has to ignore it actively to leave Return to its surroundings.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&test.editor, &enter);
    QVERIFY(!enter.isAccepted());

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // With everything selected, a paste would replace WIDTH and a cut would remove it, so either
    // key getting through would show.
    test.editor.selectAll();
    QTest::keyClick(&test.editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&test.editor, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(test.editor.toPlainText(), QStringLiteral("WIDTH"));
    QCOMPARE(test.editor.getExpression(), QStringLiteral("uuid_a"));
    QVERIFY(test.decreased.isEmpty());
}

void tst_ExpressionEditor::arrowKeysCommitTheWord()
{
    EditorUnderTest test;
    QTest::keyClicks(&test.editor, QStringLiteral("foo"));
    // Typing alone changes the shown text; the expression stays empty until the word is committed,
    // here by the arrow key.
    QCOMPARE(test.editor.getExpression(), QString());

    QTest::keyClick(&test.editor, Qt::Key_Left);
    QCOMPARE(test.editor.getExpression(), QStringLiteral("foo"));
    QCOMPARE(test.colourAt(0), QColor(Qt::red));
}

void tst_ExpressionEditor::separatorTypedInsideReferenceReleasesIt()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("uuid_a"));
    test.placeCursor(2);

    // The minus splits WIDTH into WI and DTH, and neither is the old name. The reference is
    // released once, not once per part, and the typed text is stored as it is.
    QTest::keyClick(&test.editor, '-');
    test.placeCursor(6);
    test.editor.commitCurrentWord();

    QCOMPARE(test.editor.toPlainText(), QStringLiteral("WI-DTH"));
    QCOMPARE(test.editor.getExpression(), QStringLiteral("WI-DTH"));
    QCOMPARE(spiedIds(test.decreased), QStringList({"uuid_a"}));
}

void tst_ExpressionEditor::draggingOpensNoPopup()
{
    EditorUnderTest test;
    test.editor.setExpression(QStringLiteral("WIDT"));

    // Sent to the viewport, where a text edit receives its mouse events. The left button is listed
    // as held, which makes the move a drag; until the release, a moved caret must not open the
    // popup.
    QMouseEvent drag(QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(test.editor.viewport(), &drag);
    test.placeCursor(3);
    QVERIFY(!test.popupShown());

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(test.editor.viewport(), &release);
    test.placeCursor(4);
    QVERIFY(test.popupShown());
}

void tst_ExpressionEditor::focusOutFinishesEditing_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finished");

    QTest::newRow("nothing typed into a reference") << "uuid_a*2" << "" << 0;
    QTest::newRow("nothing typed into an empty field") << "" << "" << 0;
    QTest::newRow("a literal typed") << "uuid_a*2" << "1" << 1;
    // The plus already commits the 2 while the user is typing. Leaving the field must still finish
    // the edit, and just once, so a commit does not count as its end.
    QTest::newRow("a sum typed over a literal") << "4" << "2+3" << 1;
}

void tst_ExpressionEditor::focusOutFinishesEditing()
{
    QFETCH(QString, expression);
    QFETCH(QString, typed);
    EditorUnderTest test;
    test.editor.setExpression(expression);
    QSignalSpy finished(&test.editor, &ExpressionEditor::editingFinished);
    const QString stored = test.editor.getExpression();

    // Focus events are sent directly, so the result does not hang on which window is active. The
    // spy is attached after setExpression() and counts nothing from the setup.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&test.editor, &in);
    QTest::keyClicks(&test.editor, typed);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&test.editor, &out);
    QTEST(finished.size(), "finished");
    if (finished.isEmpty())
    {
        QCOMPARE(test.editor.getExpression(), stored);
    }

    // Through the field once more, typing nothing: no second end of an edit.
    QApplication::sendEvent(&test.editor, &in);
    QApplication::sendEvent(&test.editor, &out);
    QTEST(finished.size(), "finished");
}

void tst_ExpressionEditor::withoutCompletionModelNothingOpens()
{
    EditorFixture fixture;
    fixture.add("uuid_a", "WIDTH");
    ExpressionEditor editor(fixture.finder);
    editor.show();

    // No completer is set, so these keys must cope without one. The finder knows WIDTH, yet the
    // expression keeps the name instead of uuid_a: typed names turn into references by way of the
    // completer.
    QTest::keyClicks(&editor, QStringLiteral("WIDTH"));
    QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(&editor, '+');

    QCOMPARE(editor.getExpression(), QStringLiteral("WIDTH+"));
}

void tst_ExpressionEditor::reservedWordsCanBeReplaced()
{
    EditorUnderTest test;
    // The new list replaces the old one, so true, at 13, is now an unknown word and red. Default,
    // at 5, still matches because case is ignored. The words are set first, as colours are checked
    // right after the text is shown.
    test.editor.setReservedWords({"open", "default"});
    test.editor.setExpression(QStringLiteral("open+Default+true"));

    QCOMPARE(test.colourAt(0), QColor(Qt::black));
    QCOMPARE(test.colourAt(5), QColor(Qt::black));
    QCOMPARE(test.colourAt(13), QColor(Qt::red));
}

QTEST_MAIN(tst_ExpressionEditor)
#include "tst_ExpressionEditor.moc"
