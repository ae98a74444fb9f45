#include "SnippetTextEdit.h"

#include "SnippetHighlighter.h"

#include <QActionGroup>
#include <QMenu>

SnippetTextEdit::SnippetTextEdit(QWidget* parent)
    : QPlainTextEdit(parent), highlighter_(new SnippetHighlighter(document()))
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &SnippetTextEdit::showContextMenu);
}

void SnippetTextEdit::addMagicWords(const QStringList& words, const QString& category)
{
    QStringList& categoryWords = magicWords_[category];
    categoryWords.append(words);
    categoryWords.sort(Qt::CaseSensitive);
    highlighter_->addWords(words);
}

void SnippetTextEdit::clearMagicWords()
{
    magicWords_.clear();
    highlighter_->clearWords();
}

QMenu* SnippetTextEdit::createContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    QMenu* insertMenu = menu->addMenu(tr("Insert"));
    auto* group = new QActionGroup(menu);

    for (auto category = magicWords_.cbegin(); category != magicWords_.cend(); ++category)
    {
        if (category.key().isEmpty())
        {
            continue;
        }
        QMenu* categoryMenu = insertMenu->addMenu(category.key());
        for (const QString& word : category.value())
        {
            group->addAction(categoryMenu->addAction(word));
        }
    }
    for (const QString& word : magicWords_.value(QString()))
    {
        group->addAction(insertMenu->addAction(word));
    }

    connect(group, &QActionGroup::triggered, this, &SnippetTextEdit::insertMagicWord);
    return menu;
}

void SnippetTextEdit::showContextMenu(const QPoint& point)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(point));
}

void SnippetTextEdit::insertMagicWord(QAction* action)
{
    insertPlainText(QLatin1Char('$') + action->text() + QLatin1Char('$'));
}
