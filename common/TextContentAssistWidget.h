#pragma once

#include "ToolTipHintWidget.h"

#include <QListWidget>
#include <QSharedPointer>

class ITextContentMatcher;
class QKeyEvent;
class QPlainTextEdit;

// The pop-up list of completions and the hint of an assisted text edit.
class TextContentAssistWidget : public QListWidget
{
    Q_OBJECT

public:
    TextContentAssistWidget(QPlainTextEdit* target, QWidget* parentWindow,
        QSharedPointer<ITextContentMatcher> matcher);

    bool handleKey(QKeyEvent* event);
    void updateAssist(QKeyEvent* event);
    void cancelAssist();
    bool isAssistVisible() const;
    const ToolTipHintWidget& hint() const;

private slots:
    void onItemDoubleClicked();

private:
    bool isCommitKey(const QKeyEvent* event) const;
    void showCompletions();
    void showHint(const QString& text, int index);
    void updateSize();
    void updatePosition(int startIndex);
    void commitSelection();
    void closeList();
    QRect cursorRectAt(int position) const;
    QString textLeftOfCursor() const;

    QPlainTextEdit* target_;
    QSharedPointer<ITextContentMatcher> matcher_;
    const int maxVisibleItems_ = 6;
    int lastStartIndex_ = -1;
    bool contentFound_ = false;
    ToolTipHintWidget hint_;
};
