#pragma once

#include <componenteditor/ItemEditor.h>

class CorvenaAttributeEditor;
class PendingEditorForm;
class QSettings;

// The general data of a component: what it is and where it is stored, and its product hierarchy
// and firmness. The rest of the page comes in a later version.
class GeneralEditor : public ItemEditor
{
    Q_OBJECT

public:
    GeneralEditor(LibraryInterface* handler, QSharedPointer<Component> component);
    ~GeneralEditor() override = default;

    void refresh() override;

signals:
    // After every change of the attributes, with the user's settings.
    void hierarchyChanged(QSettings& settings);

private slots:
    void onAttributesChange();

private:
    PendingEditorForm* form_;
    CorvenaAttributeEditor* attributes_;
};
