/*
 * Lists the names that a derived page supplies through elementNames(), under a bold title and a
 * notice, with nothing to select or edit.
 */
#include "PendingItemEditor.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

// The list starts empty: elementNames() is pure virtual and cannot be called from this
// constructor, so refresh() has to run once the derived page is built.
PendingItemEditor::PendingItemEditor(const QString& title, QSharedPointer<Component> component,
    LibraryInterface* handler, QWidget* parent) :
    ItemEditor(component, handler, parent),
    title_(new QLabel(title, this)),
    names_(new QListWidget(this))
{
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    title_->setFont(titleFont);

    auto notice = new QLabel(tr("Editing on this page comes in a later version. The elements are listed as "
        "they stand in the component."), this);
    notice->setWordWrap(true);
    names_->setSelectionMode(QAbstractItemView::NoSelection);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(notice);
    layout->addWidget(names_, 1);
}

void PendingItemEditor::refresh()
{
    // Without clearing, each refresh would append the names again.
    names_->clear();
    names_->addItems(elementNames());
}

QStringList PendingItemEditor::shownNames() const
{
    QStringList names;
    for (int i = 0; i < names_->count(); ++i)
    {
        names.append(names_->item(i)->text());
    }
    return names;
}
