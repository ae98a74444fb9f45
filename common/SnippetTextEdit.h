#pragma once

#include <QMap>
#include <QPlainTextEdit>
#include <QStringList>

class QAction;
class QMenu;
class SnippetHighlighter;

// Edits a text template whose magic words "$word$" are offered under "Insert" in the context
// menu and shown blue.
class SnippetTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit SnippetTextEdit(QWidget* parent = nullptr);

    void addMagicWords(const QStringList& words, const QString& category = QString());
    void clearMagicWords();

    // The standard menu with "Insert" added; the caller owns it.
    QMenu* createContextMenu();

private slots:
    void showContextMenu(const QPoint& point);
    void insertMagicWord(QAction* action);

private:
    SnippetHighlighter* highlighter_;
    QMap<QString, QStringList> magicWords_;
};
