#include "ListEditor.h"

#include <QHBoxLayout>

ListEditor::ListEditor(QWidget* parent) : QWidget(parent), model_(QStringList(), this), view_(this)
{
    connect(&view_, &EditableListView::removeItem, &model_, &ListManagerModel::remove);
    connect(&view_, &EditableListView::addItem, &model_, &ListManagerModel::addItem);
    connect(&view_, &EditableListView::moveItem, &model_, &ListManagerModel::moveItem);
    connect(&model_, &ListManagerModel::contentChanged, this, &ListEditor::contentChanged);
    connect(&model_, &ListManagerModel::dataChanged, this, &ListEditor::contentChanged);

    setFocusProxy(&view_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&view_);
    view_.setModel(&model_);
}

void ListEditor::setItems(const QStringList& items)
{
    model_.setItems(items);
}

QStringList ListEditor::items() const
{
    return model_.items();
}

void ListEditor::setItemDelegate(QAbstractItemDelegate* delegate)
{
    view_.setItemDelegate(delegate);
}
