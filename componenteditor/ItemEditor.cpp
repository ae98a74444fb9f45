/*
 * Holds the component and library handler for derived pages and supplies defaults for validity and
 * locking.
 */
#include "ItemEditor.h"

#include <docmodel/component/Component.h>

ItemEditor::ItemEditor(QSharedPointer<Component> component, LibraryInterface* handler, QWidget* parent) :
    QWidget(parent),
    component_(component),
    handler_(handler)
{
}

bool ItemEditor::isValid() const
{
    return true;
}

void ItemEditor::setProtection(bool locked)
{
    // Qt disables child widgets along with their parent, so one call locks the whole page.
    setDisabled(locked);
}

QSharedPointer<Component> ItemEditor::component() const
{
    return component_;
}

LibraryInterface* ItemEditor::handler() const
{
    return handler_;
}
