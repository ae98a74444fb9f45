#pragma once

#include <QPlainTextEdit>

class QAction;

// The program's log: a read-only text area that collects every error and notice, errors in
// the error colour and notices in the notice colour.
class MessageConsole : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MessageConsole(QWidget* parent = nullptr);

    // The actions of the context menu, in its order: "Copy", "Select all", "Clear".
    QList<QAction*> menuActions() const;

public slots:
    void onErrorMessage(const QString& message);
    void onNoticeMessage(const QString& message);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void append(const QString& message, const QColor& colour);

    QAction* copyAction_;
    QAction* selectAllAction_;
    QAction* clearAction_;
};
