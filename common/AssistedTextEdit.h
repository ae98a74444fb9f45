#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QSharedPointer>

class ITextContentMatcher;
class TextContentAssistWidget;

// A code editor base with content assist and the indentation of C-like text: Return indents by
// the brace depth, "}" and a label's ":" move their line left.
class AssistedTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum IndentStyle
    {
        INDENT_TABS = 0,
        INDENT_SPACES = 1
    };

    AssistedTextEdit(QSharedPointer<ITextContentMatcher> contentMatcher, QWidget* mainWindow,
        QWidget* parent = nullptr);
    ~AssistedTextEdit() override;

    void setIndentStyle(int style, int width);
    TextContentAssistWidget* assistWidget() const;

    // Braces outside strings, characters and comments before the position; never negative.
    static int braceDepth(const QString& text, int position);
    QString indentation(int levels) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyClosingBraceRule();
    void applyLabelRule();
    void replaceLeadingWhiteSpace(int levels);
    int leadingWhiteSpace(const QString& line) const;

    QSharedPointer<ITextContentMatcher> matcher_;
    QPointer<QWidget> mainWindow_;
    // The main window may delete it first, as one of its children.
    QPointer<TextContentAssistWidget> assist_;
    int indentStyle_ = INDENT_TABS;
    int indentWidth_ = 4;
};
