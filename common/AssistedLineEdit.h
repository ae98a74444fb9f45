#pragma once

#include <QLineEdit>
#include <QPointer>

class ILineContentMatcher;
class LineContentAssistWidget;

// A line edit that offers completions of the text left of the cursor in a pop-up list. The
// pop-up belongs to the named window so that it may reach beyond the field's own parents.
class AssistedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    AssistedLineEdit(QWidget* parentWindow, QWidget* parent = nullptr);
    ~AssistedLineEdit() override;

    // Not owned: the field's owner keeps the matcher alive.
    void setContentMatcher(ILineContentMatcher* matcher);

    LineContentAssistWidget* assistWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointer<QWidget> parentWindow_;
    ILineContentMatcher* matcher_ = nullptr;
    // The window may delete it first, as one of its children.
    QPointer<LineContentAssistWidget> assist_;
};
