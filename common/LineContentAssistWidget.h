#pragma once

#include <QListWidget>
#include <QPointer>

class AssistedLineEdit;
class ILineContentMatcher;
class QKeyEvent;

// The pop-up list of completions under an assisted line edit.
class LineContentAssistWidget : public QListWidget
{
    Q_OBJECT

public:
    // The parent is the window the list may cover, not the field's own parent.
    LineContentAssistWidget(AssistedLineEdit* target, QWidget* parentWindow);

    void setContentMatcher(ILineContentMatcher* matcher);

    // Called before the field handles a key; true when the key is used up.
    bool handleKey(QKeyEvent* event);
    // Called after the field handled a key (null: on focus or on request).
    void updateAssist(QKeyEvent* event);
    void cancelAssist();

    // Word characters never end a completion.
    static bool isWordCharacter(QChar character);
    // Fits a completion list to its items: at most the given rows, the widest item plus the
    // scroll bar, the frame and the extra width.
    static void fitToItems(QListWidget& list, int maxRows, int extraWidth);

private slots:
    void onItemDoubleClicked();

private:
    bool isCommitKey(const QKeyEvent* event) const;
    bool triggersCompletion(const QKeyEvent* event) const;
    void showCompletions();
    void updateSize();
    void updatePosition();
    void commitSelection();

    // The list outlives its field when the window holds both.
    QPointer<AssistedLineEdit> target_;
    ILineContentMatcher* matcher_ = nullptr;
    const int maxVisibleItems_ = 6;
    int lastStartIndex_ = -1;
    bool contentFound_ = false;
};
