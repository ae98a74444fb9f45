/*
 * Supplies the shared reference table page with a model and delegate for API interfaces. The base
 * class wires up content changes, so only the signals for added and removed interfaces are
 * connected here, to the editor's child signals.
 */
#include "ApiInterfacesEditor.h"

#include "ApiInterfacesDelegate.h"
#include "ApiInterfacesModel.h"

ApiInterfacesEditor::ApiInterfacesEditor(QSharedPointer<Component> component, LibraryInterface* handler) :
    DocumentReferencesEditor(component, handler)
{
    auto* model = new ApiInterfacesModel(component, this);
    setUp(tr("API interfaces"), QStringLiteral("apiIfListing.csv"), QStringLiteral("apiinterfaces.html"), model,
        new ApiInterfacesDelegate(this));

    connect(model, &ApiInterfacesModel::apiAdded, this, &ApiInterfacesEditor::childAdded, Qt::UniqueConnection);
    connect(model, &ApiInterfacesModel::apiRemoved, this, &ApiInterfacesEditor::childRemoved, Qt::UniqueConnection);
}
