/*
 * Keeps two texts in step while the user types: the one the widget shows and expression_, which
 * holds ids. Ordinary characters enter only the shown text; commitCurrentWord copies the whole
 * word over on a navigation key, a mouse press or a typed separator. Separators, removed
 * selections and deletions at a word's edge change expression_ in keyPressEvent, before the base
 * class changes the shown text. Places in the two texts are matched by word index, never by
 * character position. A chosen completion goes through complete(), which stores the id, shows the
 * name and reports the reference, while completionAllowed_ holds the list back during changes made
 * by code or by dragging.
 */
#include "ExpressionEditor.h"

#include <common/UiColors.h>
#include <expressions/ParameterFinder.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>

namespace
{
// The character format property holding the parameter id of a shown reference.
constexpr int REFERENCE_ID_PROPERTY = QTextFormat::UserProperty + 1;

const QColor REFERENCE_TEXT = QColor(QStringLiteral("darkGreen"));

// One match is one separator: a single character, or a comparison or assignment sign with an
// optional "=" after it. "&&" therefore gives two matches, while "<=" gives one of length 2.
const QRegularExpression& separatorPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[-+/*%?:&|^~() ,{}]|[<>]=?|[!=]=?"));
    return pattern;
}

const QRegularExpression& literalPattern()
{
    static const QRegularExpression pattern("^" + SystemVerilogExpressionParser::numberPattern() + "|" +
        SystemVerilogExpressionParser::stringPattern() + "$");
    return pattern;
}

// The empty id marks the text as no reference, so referenceSpans skips it and separators inside it
// count.
QTextCharFormat colouredFormat(const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setProperty(REFERENCE_ID_PROPERTY, QString());
    return format;
}

// The id travels with the characters themselves, so referenceSpans can find a reference again
// after text before it has grown or shrunk.
QTextCharFormat referenceFormat(const QString& id)
{
    QTextCharFormat format;
    format.setForeground(REFERENCE_TEXT);
    format.setProperty(REFERENCE_ID_PROPERTY, id);
    return format;
}
}

ExpressionEditor::ExpressionEditor(QSharedPointer<ParameterFinder> parameterFinder, QWidget* parent) :
    QTextEdit(parent),
    completer_(new QCompleter(this)),
    parameterFinder_(parameterFinder),
    reservedWords_({QStringLiteral("true"), QStringLiteral("false")})
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An undo would change the shown text alone and leave expression_ behind.
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAcceptRichText(false);

    // This first completer has no model; showCompletions and commitCurrentWord test for one, so
    // the editor works before setCompleter is called.
    completer_->setWidget(this);
    connect(this, &QTextEdit::cursorPositionChanged, this, &ExpressionEditor::updateCompletions);
}

void ExpressionEditor::setCompleter(QCompleter* completer)
{
    // A null completer leaves the current one in place, so completer_ is never null.
    if (!completer)
    {
        return;
    }
    completer_ = completer;
    completer_->setWidget(this);
    // The unique connection keeps a completer that is set twice from calling complete() twice for
    // one choice. The editor holds a plain pointer and takes no ownership, so the completer must
    // live as long as it is used here.
    connect(completer_, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
        &ExpressionEditor::complete, Qt::UniqueConnection);
}

// Fills the field word by word from the stored text. No reference signal is emitted, since loading
// gains and loses none, and isEdited() is false afterwards.
void ExpressionEditor::setExpression(const QString& expression)
{
    // Showing a stored text is no move of the user's: it opens no completions.
    const bool wasAllowed = completionAllowed_;
    completionAllowed_ = false;

    clear();
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);

    const QVector<Span> separators = separatorsOf(expression, QVector<Span>());
    // There is one word more than there are separators, and any of them may be empty. For "a<=b"
    // the separators are [1,3) and [2,3): round 0 inserts "a" and "<=", round 1 an empty word and
    // nothing more, round 2 "b".
    for (int k = 0; k <= separators.size(); ++k)
    {
        const Span word = wordSpan(separators, k, expression.size());
        insertWord(expression.mid(word.start, word.end - word.start));
        if (k < separators.size())
        {
            // Overlapping comparison separators ("<=") share their characters.
            const int separatorStart = qMax(separators.at(k).start, word.end);
            const int separatorEnd = qMax(separators.at(k).end, separatorStart);
            textCursor().insertText(expression.mid(separatorStart, separatorEnd - separatorStart),
                colouredFormat(UiColors::REGULAR_TEXT));
        }
    }
    // Text typed next takes this format; without it, characters typed after a closing reference
    // would carry that reference's id.
    setCurrentCharFormat(colouredFormat(UiColors::REGULAR_TEXT));

    expression_ = expression;
    // Must follow the assignment above, because it records expression_ together with the shown
    // text.
    rememberFinishedEdit();
    completionAllowed_ = wasAllowed;
}

QString ExpressionEditor::getExpression() const
{
    return expression_;
}

// Does nothing to a reference whose shown name is untouched. Any other word is stored as typed,
// then turned into a reference if the completer's only proposal equals it, or else coloured by its
// kind. A former reference is reported as lost in both cases.
void ExpressionEditor::commitCurrentWord()
{
    const Span shownSpan = cursorWordSpan();
    const QString word = toPlainText().mid(shownSpan.start, shownSpan.end - shownSpan.start);
    const int k = cursorWordIndex();
    const QString stored = storedWord(k);

    if (isKnownId(stored) && parameterFinder_->nameForId(stored) == word)
    {
        return;
    }

    // Stored before complete() runs, which then reads the typed word here and not the old id; the
    // loss of that id is reported once, at the end.
    replaceStoredWord(k, word);
    if (completer_->model() && completer_->completionCount() == 1 && completer_->currentCompletion() == word)
    {
        completer_->setCurrentRow(0);
        complete(completer_->currentIndex());
    }
    else
    {
        colourShownWord(shownSpan, word);
    }

    if (isKnownId(stored))
    {
        emit decreaseReference(stored);
    }
}

void ExpressionEditor::setReservedWords(const QStringList& words)
{
    reservedWords_ = words;
}

// Puts the proposal in the given row in place of the word under the cursor, in both texts. Column
// 0 of the completer's model holds the name to show and column 2 the id to store.
void ExpressionEditor::complete(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }

    const QString name = index.sibling(index.row(), 0).data(Qt::DisplayRole).toString();
    QString id = index.sibling(index.row(), 2).data(Qt::DisplayRole).toString();
    // A row without an id stands for itself: its name is both shown and stored.
    if (id.isEmpty())
    {
        id = name;
    }

    const int k = cursorWordIndex();
    const QString stored = storedWord(k);
    if (isKnownId(stored))
    {
        emit decreaseReference(stored);
    }
    // Only expression_ changes here, so the shown word can still be measured below by the cursor's
    // place.
    replaceStoredWord(k, id);

    const Span shownSpan = cursorWordSpan();
    const bool wasAllowed = completionAllowed_;
    // Inserting the name moves the cursor, and updateCompletions would open the list again for the
    // word just completed.
    completionAllowed_ = false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(shownSpan.start);
    cursor.setPosition(shownSpan.end, QTextCursor::KeepAnchor);
    // The insertion replaces the selected word. A name whose id the finder does not know gets the
    // reference colour but no id, so separators in it still cut it.
    cursor.insertText(name, isKnownId(id) ? referenceFormat(id) : colouredFormat(REFERENCE_TEXT));
    setTextCursor(cursor);
    setCurrentCharFormat(colouredFormat(UiColors::REGULAR_TEXT));
    completionAllowed_ = wasAllowed;

    completer_->popup()->hide();
    emit increaseReference(id);
}

void ExpressionEditor::updateCompletions()
{
    if (!completionAllowed_)
    {
        return;
    }
    // The prefix is set even when it is empty, so that the completer does not keep the proposals
    // of an earlier word.
    completer_->setCompletionPrefix(cursorWord());
    if (!completer_->completionPrefix().isEmpty())
    {
        showCompletions(false);
    }
}

// Changes expression_ first, while the shown text and cursor are still as they were before the
// key, then lets the base class change the shown text. The completion list is refreshed last, from
// the word the key left behind.
void ExpressionEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
    {
        if (!answerReturnInCompletions())
        {
            // An ignored Return is left to others: with a row chosen in the list, the completer
            // takes it and activates that row.
            event->ignore();
        }
        return;
    }
    // These keys are swallowed. A cut or paste by the base class would change the shown text
    // without expression_.
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Paste))
    {
        event->accept();
        return;
    }
    if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right)
    {
        // Must come before the base class moves the cursor, as the commit works on the word under
        // it.
        commitCurrentWord();
    }

    // Ctrl+Space asks for the list, even at an empty word, and types no space.
    const bool controlSpace = key == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier);
    const bool separatorTyped = !controlSpace && isSeparator(event->text());
    if (!controlSpace && removesText(event))
    {
        if (textCursor().hasSelection())
        {
            // A separator typed over a selection must also reach the stored text, so the shown
            // selection goes first and the separator is then inserted like any other.
            removeSelection(separatorTyped);
        }
        else
        {
            // Other single deletions fall inside a word and reach expression_ when that word is
            // committed.
            removeCharacterAtWordEdge(event);
        }
    }
    // A selection under a typed separator was removed above, so the separator now goes in at a
    // plain cursor.
    if (separatorTyped && !textCursor().hasSelection())
    {
        insertSeparator(event->text());
    }

    if (!controlSpace)
    {
        QTextEdit::keyPressEvent(event);
    }

    const QString word = cursorWord();
    if (!word.isEmpty() || controlSpace)
    {
        completer_->setCompletionPrefix(word);
        showCompletions(true);
    }
    else
    {
        completer_->popup()->hide();
    }
}

// With the list shown and no row of it chosen, Return takes the one proposal there is, or
// closes the list and leaves the text as typed; nothing the user did not see is stored.
bool ExpressionEditor::answerReturnInCompletions()
{
    QAbstractItemView* popup = completer_->popup();
    if (!popup->isVisible() || popup->currentIndex().isValid())
    {
        return false;
    }
    // The sole row is made current first, because currentIndex() is what complete() receives.
    if (completer_->completionCount() == 1)
    {
        completer_->setCurrentRow(0);
        complete(completer_->currentIndex());
    }
    popup->hide();
    return true;
}

void ExpressionEditor::mousePressEvent(QMouseEvent* event)
{
    // The base class moves the cursor to the clicked place, so the word being left is committed
    // before that.
    commitCurrentWord();
    QTextEdit::mousePressEvent(event);
}

void ExpressionEditor::mouseMoveEvent(QMouseEvent* event)
{
    // Selecting by dragging opens no completions.
    if (event->buttons() & Qt::LeftButton)
    {
        // Stays off until the button is released, which turns completions on again.
        completionAllowed_ = false;
    }
    QTextEdit::mouseMoveEvent(event);
}

void ExpressionEditor::mouseReleaseEvent(QMouseEvent* event)
{
    completionAllowed_ = true;
    QTextEdit::mouseReleaseEvent(event);
}

void ExpressionEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted without showing a menu, whose cut and paste entries would bypass expression_.
    event->accept();
}

void ExpressionEditor::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Coming back from the completion list must not select everything, or the next key typed would
    // replace the whole expression.
    if (!focusLostToPopup_ && event->reason() != Qt::PopupFocusReason)
    {
        selectAll();
    }
    focusLostToPopup_ = false;
}

void ExpressionEditor::focusOutEvent(QFocusEvent* event)
{
    // The completion pop-up taking the keyboard is no end of editing.
    focusLostToPopup_ = event->reason() == Qt::PopupFocusReason || completer_->popup()->isVisible();
    QTextEdit::focusOutEvent(event);
    // Passing through the field with nothing typed finishes no edit: it would mark the document
    // changed.
    if (!focusLostToPopup_ && isEdited())
    {
        // Sent before the new state is remembered, so a directly connected slot still finds
        // isEdited() true, and a word it commits is included in what is remembered.
        emit editingFinished();
        rememberFinishedEdit();
    }
}

bool ExpressionEditor::isEdited() const
{
    // Both texts are compared: typing not yet committed shows only in the first, while a
    // completion can change the id and leave the same name shown.
    return toPlainText() != finishedText_ || expression_ != finishedExpression_;
}

void ExpressionEditor::rememberFinishedEdit()
{
    finishedText_ = toPlainText();
    finishedExpression_ = expression_;
}

QVector<ExpressionEditor::Span> ExpressionEditor::shownSeparators() const
{
    return separatorsOf(toPlainText(), referenceSpans());
}

// Collects the ranges of the shown text that carry an id, in ascending order. Only the first block
// is read, as the field holds one line.
QVector<ExpressionEditor::Span> ExpressionEditor::referenceSpans() const
{
    QVector<Span> spans;
    QString lastId;
    const QTextBlock block = document()->firstBlock();
    for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part)
    {
        const QTextFragment fragment = part.fragment();
        const QString id = fragment.charFormat().property(REFERENCE_ID_PROPERTY).toString();
        if (id.isEmpty())
        {
            lastId.clear();
            continue;
        }
        const Span span{fragment.position(), fragment.position() + fragment.length()};
        // One reference can be spread over several fragments; touching fragments with the same id
        // are joined so that it stays one word.
        if (!spans.isEmpty() && spans.last().end == span.start && id == lastId)
        {
            spans.last().end = span.end;
        }
        else
        {
            spans.append(span);
        }
        lastId = id;
    }
    return spans;
}

// Lists the separators in order of their start, leaving out those that start inside an atomic
// range. With a reference named "a-b" at [0,3), "a-b+c" yields only the "+" at [3,4). Stored text
// is cut without atomic ranges, so word indexes agree only while ids hold no separator character.
QVector<ExpressionEditor::Span> ExpressionEditor::separatorsOf(const QString& text, const QVector<Span>& atomic)
{
    QVector<Span> separators;
    int from = 0;
    while (from <= text.size())
    {
        const QRegularExpressionMatch match = separatorPattern().match(text, from);
        if (!match.hasMatch())
        {
            break;
        }
        const int start = match.capturedStart();
        const bool insideReference = std::any_of(atomic.cbegin(), atomic.cend(),
            [start](const Span& span) { return start >= span.start && start < span.end; });
        if (!insideReference)
        {
            separators.append(Span{start, match.capturedEnd()});
        }
        // Counting goes on one character after the start, so "<=" counts as two separators.
        from = start + 1;
    }
    return separators;
}

// Gives word wordIndex as the gap between two neighbouring separators. The index must lie between
// 0 and the number of separators.
ExpressionEditor::Span ExpressionEditor::wordSpan(const QVector<Span>& separators, int wordIndex, int textLength)
{
    Span word;
    word.start = wordIndex == 0 ? 0 : qMin(separators.at(wordIndex - 1).end, textLength);
    word.end = wordIndex < separators.size() ? separators.at(wordIndex).start : textLength;
    // Overlapping separators would give a negative length: word 1 of "a<=b" starts at 3 and ends
    // at 2, so its end is raised to 3 and the word is empty.
    word.end = qMax(word.end, word.start);
    return word;
}

// Counts the separators that start before the position. In "a+b" positions 0 and 1 belong to word
// 0 and positions 2 and 3 to word 1, so a cursor just before a separator is still at the end of
// the left word.
int ExpressionEditor::wordIndexAt(const QVector<Span>& separators, int position)
{
    return static_cast<int>(std::count_if(separators.cbegin(), separators.cend(),
        [position](const Span& separator) { return separator.start < position; }));
}

int ExpressionEditor::cursorWordIndex() const
{
    return wordIndexAt(shownSeparators(), textCursor().position());
}

ExpressionEditor::Span ExpressionEditor::cursorWordSpan() const
{
    const QVector<Span> separators = shownSeparators();
    const int position = textCursor().position();
    Span word = wordSpan(separators, wordIndexAt(separators, position), toPlainText().size());
    word.start = qMin(word.start, position);
    return word;
}

QString ExpressionEditor::cursorWord() const
{
    const Span word = cursorWordSpan();
    return toPlainText().mid(word.start, word.end - word.start);
}

QString ExpressionEditor::storedWord(int wordIndex) const
{
    const Span word = storedWordSpan(wordIndex);
    return expression_.mid(word.start, word.end - word.start);
}

ExpressionEditor::Span ExpressionEditor::storedWordSpan(int wordIndex) const
{
    const QVector<Span> separators = separatorsOf(expression_, QVector<Span>());
    // Keeps the index within what wordSpan accepts.
    if (wordIndex > separators.size())
    {
        // Out of step: the words beyond the stored ones start at its end.
        return Span{expression_.size(), expression_.size()};
    }
    return wordSpan(separators, wordIndex, expression_.size());
}

// The replacement may differ in length, so spans of expression_ taken earlier no longer hold after
// this call.
void ExpressionEditor::replaceStoredWord(int wordIndex, const QString& text)
{
    const Span word = storedWordSpan(wordIndex);
    expression_.replace(word.start, word.end - word.start, text);
}

// False also when there is no finder, so code that has seen true may use parameterFinder_ without
// a test of its own.
bool ExpressionEditor::isKnownId(const QString& word) const
{
    return !word.isEmpty() && parameterFinder_ && parameterFinder_->hasId(word);
}

bool ExpressionEditor::isLiteral(const QString& word) const
{
    return literalPattern().match(word).hasMatch();
}

bool ExpressionEditor::isReservedWord(const QString& word) const
{
    return reservedWords_.contains(word, Qt::CaseInsensitive);
}

// Typing over a selection counts as removal too, because the base class replaces the selected
// text.
bool ExpressionEditor::removesText(const QKeyEvent* event) const
{
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
        (!event->text().isEmpty() && textCursor().hasSelection());
}

bool ExpressionEditor::isSeparator(const QString& text)
{
    if (text.isEmpty())
    {
        return false;
    }
    const QRegularExpressionMatch match = separatorPattern().match(text);
    // The match must cover the whole text: "<=" passes, "+-" and "a+" do not.
    return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size();
}

void ExpressionEditor::insertWord(const QString& storedWord)
{
    if (storedWord.isEmpty())
    {
        return;
    }
    // Ids are tested first, as they are shown under another text; a word of no known kind is shown
    // in the error colour.
    if (isKnownId(storedWord))
    {
        textCursor().insertText(parameterFinder_->nameForId(storedWord), referenceFormat(storedWord));
    }
    else if (isLiteral(storedWord) || isReservedWord(storedWord))
    {
        textCursor().insertText(storedWord, colouredFormat(UiColors::REGULAR_TEXT));
    }
    else
    {
        textCursor().insertText(storedWord, colouredFormat(UiColors::ERROR_TEXT));
    }
}

void ExpressionEditor::colourShownWord(const Span& span, const QString& word)
{
    if (isReservedWord(word) || isLiteral(word))
    {
        markShownRange(span, UiColors::REGULAR_TEXT);
    }
    else if (!word.isEmpty())
    {
        markShownRange(span, UiColors::ERROR_TEXT);
    }
}

void ExpressionEditor::markShownRange(const Span& span, const QColor& colour)
{
    if (span.end <= span.start)
    {
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(span.start);
    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
    // Replaces the whole format, id included, so a former reference becomes plain text and
    // separators in its name count from now on.
    cursor.setCharFormat(colouredFormat(colour));
}

// Turns a reference back into plain text: the shown characters replace the id in expression_ and
// lose their mark. Words that are no reference are left alone.
void ExpressionEditor::dereferenceWord(int wordIndex)
{
    const QString stored = storedWord(wordIndex);
    if (!isKnownId(stored))
    {
        return;
    }
    const QVector<Span> separators = shownSeparators();
    const Span shown = wordSpan(separators, wordIndex, toPlainText().size());
    replaceStoredWord(wordIndex, toPlainText().mid(shown.start, shown.end - shown.start));
    markShownRange(shown, UiColors::ERROR_TEXT);
    emit decreaseReference(stored);
}

void ExpressionEditor::removeSelection(bool alsoFromShownText)
{
    QTextCursor cursor = textCursor();
    const QString selected = cursor.selectedText();
    const QVector<Span> separators = shownSeparators();
    const int firstWord = wordIndexAt(separators, cursor.selectionStart());
    const int lastWord = wordIndexAt(separators, cursor.selectionEnd());

    // From the last word back, so that a name holding separators moves no earlier word.
    for (int k = lastWord; k >= firstWord; --k)
    {
        dereferenceWord(k);
    }

    // The names now stand in expression_ where the ids were, so the selected characters can be
    // looked for there, from the first touched word on.
    const int position = expression_.indexOf(selected, storedWordSpan(firstWord).start);
    if (position >= 0)
    {
        expression_.remove(position, selected.size());
    }
    // Otherwise the base class removes the shown selection when it handles the same key.
    if (alsoFromShownText)
    {
        cursor.removeSelectedText();
        setTextCursor(cursor);
    }
}

bool ExpressionEditor::removeCharacterAtWordEdge(const QKeyEvent* event)
{
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool deletion = event->key() == Qt::Key_Delete;
    const Span word = cursorWordSpan();
    const int position = textCursor().position();
    const int k = cursorWordIndex();

    // The key takes the word's only character, so the stored word is emptied as a whole, even if
    // it is a longer id behind a one-letter name.
    if (word.end - word.start == 1 && ((deletion && position == word.start) || (backspace && position == word.end)))
    {
        const QString stored = storedWord(k);
        replaceStoredWord(k, QString());
        if (isKnownId(stored))
        {
            emit decreaseReference(stored);
        }
        return true;
    }
    if (backspace && position == word.start && k > 0)
    {
        removeStoredSeparatorBefore(k);
        return true;
    }
    if (deletion && position == word.end && k < shownSeparators().size())
    {
        // The separator after word k is the one before word k + 1.
        removeStoredSeparatorBefore(k + 1);
        return true;
    }
    return false;
}

void ExpressionEditor::removeStoredSeparatorBefore(int wordIndex)
{
    // Two words become one: a reference joined to other text is no reference any more.
    const bool leftEmpty = storedWord(wordIndex - 1).isEmpty();
    const bool rightEmpty = storedWord(wordIndex).isEmpty();
    // With an empty word on one side nothing is joined, and a reference on the other side
    // survives: "p1+" becomes "p1".
    if (!leftEmpty && !rightEmpty)
    {
        dereferenceWord(wordIndex);
        dereferenceWord(wordIndex - 1);
    }

    const int start = storedWordSpan(wordIndex).start;
    if (start > 0)
    {
        // One key removes one character, not the whole separator: Backspace before "b" in "a<=b"
        // finds word 2 at 3 and leaves "a<b".
        expression_.remove(start - 1, 1);
    }
}

// Puts the separator into expression_ only; the base class types it into the shown text
// afterwards. With id "p1" shown as "width", "*" typed at the end gives "p1*", while at position 3
// the reference is dissolved and "wid*th" is stored.
void ExpressionEditor::insertSeparator(const QString& separator)
{
    commitCurrentWord();

    const Span shown = cursorWordSpan();
    const int position = textCursor().position();
    const int k = cursorWordIndex();
    const Span stored = storedWordSpan(k);

    if (position == shown.start)
    {
        expression_.insert(stored.start, separator);
    }
    else if (position == shown.end)
    {
        expression_.insert(stored.end, separator);
    }
    else
    {
        dereferenceWord(k);
        // The span is taken anew, as dereferenceWord may have changed the length of the stored
        // word.
        expression_.insert(storedWordSpan(k).start + (position - shown.start), separator);
    }
    // Keeps the separator about to be typed from inheriting the id of the reference beside it,
    // which would hide it from shownSeparators.
    setCurrentCharFormat(colouredFormat(UiColors::REGULAR_TEXT));
}

void ExpressionEditor::showCompletions(bool evenWhenEmpty)
{
    if (!completer_->model() || (!evenWhenEmpty && completer_->completionPrefix().isEmpty()))
    {
        return;
    }
    QRect area = cursorRect();
    // The list is at least as wide as the field.
    area.setWidth(qMax(completer_->popup()->minimumWidth(), width()));
    completer_->complete(area);
}
