/*
 * Equips the inherited list manager with a model and a combo box delegate that look at the same
 * component; both are created in initialize(), not in the constructor.
 */
#include "FileSetRefEditor.h"

#include "FileSetRefEditorDelegate.h"
#include "FileSetRefModel.h"

#include <common/EditableListView.h>

FileSetRefEditor::FileSetRefEditor(QSharedPointer<Component> component, const QString& title, QWidget* parent) :
    ListManager(title, parent),
    component_(component)
{
}

void FileSetRefEditor::initialize(const QStringList& items)
{
    install(new FileSetRefModel(component_, items, this));
    view()->setItemDelegate(new FileSetRefEditorDelegate(component_, view()));
}
