/*
 * Fills the combo box with the names of the bus interfaces whose mode equals mode_ and passes row
 * changes on as interfaceSelected. Methods that change the rows themselves first cut the
 * connection to onIndexChange and restore it afterwards, so their own changes are not reported.
 */
#include "InterfaceSelector.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>

InterfaceSelector::InterfaceSelector(QSharedPointer<Component> component, QWidget* parent)
    : QComboBox(parent), component_(component)
{
    connectChange();
}

void InterfaceSelector::refresh()
{
    disconnectChange();
    clear();
    if (component_)
    {
        for (const QSharedPointer<BusInterface>& busInterface : *component_->getBusInterfaces())
        {
            if (busInterface->getInterfaceMode() == mode_)
            {
                addItem(busInterface->name());
            }
        }
    }
    connectChange();
}

void InterfaceSelector::selectInterface(const QString& interfaceName)
{
    disconnectChange();
    // An unknown name gives -1, which clears the selection.
    setCurrentIndex(findText(interfaceName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    connectChange();
}

void InterfaceSelector::onIndexChange(int newIndex)
{
    emit interfaceSelected(itemText(newIndex));
}

void InterfaceSelector::connectChange()
{
    // A unique connection keeps a repeated call from making interfaceSelected fire twice per
    // change.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &InterfaceSelector::onIndexChange,
        Qt::UniqueConnection);
}

void InterfaceSelector::disconnectChange()
{
    disconnect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &InterfaceSelector::onIndexChange);
}
