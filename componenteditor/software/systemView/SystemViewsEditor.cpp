/*
 * Puts a SystemViewsModel into the shared table page and passes the model's viewAdded and
 * viewRemoved on as the page's childAdded and childRemoved.
 */
#include "SystemViewsEditor.h"

#include "SystemViewsModel.h"

SystemViewsEditor::SystemViewsEditor(QSharedPointer<Component> component, LibraryInterface* handler) :
    DocumentReferencesEditor(component, handler)
{
    auto* model = new SystemViewsModel(component, this);
    setUp(tr("System views"), QStringLiteral("sysViewListing.csv"), QStringLiteral("systemviews.html"), model,
        nullptr);

    connect(model, &SystemViewsModel::viewAdded, this, &SystemViewsEditor::childAdded, Qt::UniqueConnection);
    connect(model, &SystemViewsModel::viewRemoved, this, &SystemViewsEditor::childRemoved, Qt::UniqueConnection);
}
