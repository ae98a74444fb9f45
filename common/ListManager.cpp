#include "ListManager.h"

#include "EditableListView.h"
#include "LineEditDelegate.h"
#include "ListManagerModel.h"

#include <QHBoxLayout>

ListManager::ListManager(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
}

void ListManager::initialize(const QStringList& items)
{
    install(new ListManagerModel(items, this));
}

void ListManager::install(ListManagerModel* model)
{
    delete model_;
    delete view_;
    model_ = model;
    view_ = new EditableListView(this);

    connect(view_, &EditableListView::removeItem, model_, &ListManagerModel::remove);
    connect(view_, &EditableListView::addItem, model_, &ListManagerModel::addItem);
    connect(view_, &EditableListView::moveItem, model_, &ListManagerModel::moveItem);
    connect(model_, &ListManagerModel::contentChanged, this, &ListManager::contentChanged);
    connect(model_, &ListManagerModel::dataChanged, this, &ListManager::contentChanged);

    QLayout* managerLayout = layout();
    if (!managerLayout)
    {
        managerLayout = new QHBoxLayout(this);
    }
    managerLayout->addWidget(view_);
    view_->setModel(model_);
    view_->setItemDelegate(new LineEditDelegate(view_));
}

QStringList ListManager::items() const
{
    return model_ ? model_->items() : QStringList();
}

EditableListView* ListManager::view() const
{
    return view_;
}

ListManagerModel* ListManager::model() const
{
    return model_;
}
