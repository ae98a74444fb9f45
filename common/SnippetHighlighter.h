#pragma once

#include <QStringList>
#include <QSyntaxHighlighter>

// Colours the magic words of a template, written "$word$" or "$word_<digits>$", blue.
class SnippetHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit SnippetHighlighter(QTextDocument* document);

    void addWords(const QStringList& words);
    void clearWords();

protected:
    void highlightBlock(const QString& text) override;

private:
    QStringList words_;
};
