/*
 * Gives one API interface a row in the tree, with its name as the text, a validity check and a
 * page that is built at the first request and then reused.
 */
#include "ComponentEditorAPIInterfaceItem.h"

#include <componenteditor/software/apiInterfaces/ApiInterfaceEditor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/designconfiguration/ApiInterface.h>

ComponentEditorAPIInterfaceItem::ComponentEditorAPIInterfaceItem(QSharedPointer<ApiInterface> apiInterface,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    apiInterface_(apiInterface)
{
}

QString ComponentEditorAPIInterfaceItem::getTooltip() const
{
    return tr("Contains the details of an API interface in the component");
}

QString ComponentEditorAPIInterfaceItem::text() const
{
    return apiInterface_->name();
}

bool ComponentEditorAPIInterfaceItem::isValid() const
{
    if (!apiInterface_->isValid())
    {
        return false;
    }
    // An interface without a valid API type passes, since there is nothing to look up; once the
    // type is a valid VLNV, the library must contain it.
    const VLNV& apiType = apiInterface_->getApiType();
    return !apiType.isValid() || libHandler_->contains(apiType);
}

ItemEditor* ComponentEditorAPIInterfaceItem::editor()
{
    if (!editor_)
    {
        editor_ = new ApiInterfaceEditor(libHandler_, component_, apiInterface_);
        connectPage(editor_);
    }
    return editor_;
}
