#include "ComponentEditorComInterfaceItem.h"

#include <componenteditor/comInterfaces/ComInterfaceEditor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QAction>

ComponentEditorComInterfaceItem::ComponentEditorComInterfaceItem(QSharedPointer<ComInterface> comInterface,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    comInterface_(comInterface),
    editAction_(new QAction(tr("Edit"), this))
{
    connect(editAction_, &QAction::triggered, this, &ComponentEditorComInterfaceItem::openItem,
        Qt::UniqueConnection);
}

QString ComponentEditorComInterfaceItem::text() const
{
    return comInterface_->name();
}

QString ComponentEditorComInterfaceItem::getTooltip() const
{
    return tr("Specifies a virtual communication interface for the component");
}

bool ComponentEditorComInterfaceItem::isValid() const
{
    if (!comInterface_->isValid())
    {
        return false;
    }
    const VLNV& comType = comInterface_->getComType();
    return !comType.isValid() || libHandler_->contains(comType);
}

ItemEditor* ComponentEditorComInterfaceItem::editor()
{
    if (!editor_)
    {
        editor_ = new ComInterfaceEditor(libHandler_, component_, comInterface_);
        connectPage(editor_);
    }
    return editor_;
}

bool ComponentEditorComInterfaceItem::canBeOpened() const
{
    const VLNV& comType = comInterface_->getComType();
    return comType.isValid() && libHandler_->contains(comType);
}

QList<QAction*> ComponentEditorComInterfaceItem::getActions() const
{
    return {editAction_};
}

void ComponentEditorComInterfaceItem::openItem()
{
    // A double click emits even without a definition; the caller decides what to open.
    emit openComDefinition(VLNV(comInterface_->getComType()));
}
