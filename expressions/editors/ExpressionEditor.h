#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QTextEdit>
#include <QVector>

class ParameterFinder;
class QCompleter;
class QModelIndex;

// A one-line editor of expressions that shows parameter names where the stored expression holds
// parameter ids, completes names, colours each word by its kind and reports every reference it
// gains or loses.
//
// Both texts are cut into words by the same separators, so word k of the shown text stands for
// word k of the stored expression. A shown reference counts as one word even when the name
// holds a separator character.
class ExpressionEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit ExpressionEditor(QSharedPointer<ParameterFinder> parameterFinder, QWidget* parent = nullptr);
    ~ExpressionEditor() override = default;

    void setCompleter(QCompleter* completer);

    void setExpression(const QString& expression);

    // Call commitCurrentWord first.
    QString getExpression() const;

    // Takes the word under the cursor into the stored expression.
    void commitCurrentWord();

    void setReservedWords(const QStringList& words);

    // Whether the user changed the text since the field was filled or its edit last finished.
    bool isEdited() const;

public slots:
    void complete(const QModelIndex& index);
    void updateCompletions();

signals:
    void increaseReference(const QString& parameterId);
    void decreaseReference(const QString& parameterId);
    // The focus left the field after the user changed its text.
    void editingFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Span
    {
        int start = 0;
        int end = 0;
    };

    QVector<Span> shownSeparators() const;
    QVector<Span> referenceSpans() const;
    static QVector<Span> separatorsOf(const QString& text, const QVector<Span>& atomic);
    static Span wordSpan(const QVector<Span>& separators, int wordIndex, int textLength);
    static int wordIndexAt(const QVector<Span>& separators, int position);

    int cursorWordIndex() const;
    Span cursorWordSpan() const;
    QString cursorWord() const;
    QString storedWord(int wordIndex) const;
    Span storedWordSpan(int wordIndex) const;
    void replaceStoredWord(int wordIndex, const QString& text);

    bool isKnownId(const QString& word) const;
    bool isLiteral(const QString& word) const;
    bool isReservedWord(const QString& word) const;
    bool removesText(const QKeyEvent* event) const;
    static bool isSeparator(const QString& text);

    void insertWord(const QString& storedWord);
    void colourShownWord(const Span& span, const QString& word);
    void markShownRange(const Span& span, const QColor& colour);
    void dereferenceWord(int wordIndex);
    void removeSelection(bool alsoFromShownText);
    bool removeCharacterAtWordEdge(const QKeyEvent* event);
    void removeStoredSeparatorBefore(int wordIndex);
    void insertSeparator(const QString& separator);
    void showCompletions(bool evenWhenEmpty);
    // True when Return was taken by the completion list.
    bool answerReturnInCompletions();
    // What the field showed and stored when it was filled or its edit last finished.
    void rememberFinishedEdit();

    QCompleter* completer_;
    QSharedPointer<ParameterFinder> parameterFinder_;
    QString expression_;
    QString finishedText_;
    QString finishedExpression_;
    bool completionAllowed_ = true;
    bool focusLostToPopup_ = false;
    QStringList reservedWords_;
};
