/*
 * Builds the model and delegate for CPUs and hands them to the shared editor through setUp(). The
 * model's add and remove signals are connected here, because they belong to CpusModel and leave as
 * childAdded and childRemoved.
 */
#include "CpusEditor.h"

#include "CpusDelegate.h"
#include "CpusModel.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/CPUValidator.h>

CpusEditor::CpusEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<CPUValidator> validator) :
    NamedReferencesEditor(component, handler)
{
    auto* model = new CpusModel(component, validator, this);
    setUp(tr("CPUs"), QStringLiteral("cpusListing.csv"), QStringLiteral("cpus.html"), model,
        new CpusDelegate(component, this));

    connect(model, &CpusModel::cpuAdded, this, &CpusEditor::childAdded, Qt::UniqueConnection);
    connect(model, &CpusModel::cpuRemoved, this, &CpusEditor::childRemoved, Qt::UniqueConnection);
}
