/*
 * Fills a combo box with the view names of one component and reports a changed choice through
 * viewSelected. The change connection is taken down while refresh and selectView rework the list,
 * so neither call emits viewSelected; it tells of changes made between them.
 */
#include "ViewSelector.h"

#include <docmodel/component/Component.h>

ViewSelector::ViewSelector(ViewType type, QSharedPointer<Component> component, QWidget* parent,
    bool allowEmpty)
    : QComboBox(parent), viewType(type), component(component), allowEmpty(allowEmpty)
{
    setEditable(false);
    connectChange();
}

void ViewSelector::refresh()
{
    disconnectChange();
    clear();
    if (allowEmpty)
    {
        addItem(QString());
    }
    addItems(viewNames());
    connectChange();
}

void ViewSelector::selectView(QString viewName)
{
    disconnectChange();
    int index = findText(viewName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With the list A, B, asking for C appends it and selects index 2. The added name lasts until
    // the next refresh, which clears the list and reads the component's names again.
    if (index < 0)
    {
        addItem(viewName);
        index = count() - 1;
    }
    setCurrentIndex(index);
    connectChange();
}

void ViewSelector::onIndexChange(int newIndex)
{
    emit viewSelected(itemText(newIndex));
}

QStringList ViewSelector::viewNames() const
{
    if (!component)
    {
        return QStringList();
    }
    switch (viewType)
    {
    case FLAT_VIEWS:
        return component->getFlatViews();
    case HIER_VIEWS:
        return component->getHierViews();
    case BOTH_HW_VIEWS:
        return component->getFlatViews() + component->getHierViews();
    case SYSTEM_VIEWS:
        return component->getSystemViewNames();
    }
    return QStringList();
}

void ViewSelector::connectChange()
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ViewSelector::onIndexChange,
        Qt::UniqueConnection);
}

void ViewSelector::disconnectChange()
{
    disconnect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ViewSelector::onIndexChange);
}
