/*
 * Declares an editor page that writes its changes directly into the API interface it was given,
 * leaving nothing to apply when the page is closed.
 */
#pragma once

#include <componenteditor/ItemEditor.h>

class ApiInterface;
class NameGroupEditor;
class QComboBox;
class QShowEvent;
class VLNVEditor;

// The page of one API interface: its names, its API definition and its dependency direction.
class ApiInterfaceEditor : public ItemEditor
{
    Q_OBJECT

public:
    ApiInterfaceEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ApiInterface> APIInterface, QWidget* parent = nullptr);
    ~ApiInterfaceEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onAPITypeChange();
    void onDependencyChange(int index);

private:
    // Shared with the caller rather than copied, so other holders of the pointer see edits at
    // once.
    QSharedPointer<ApiInterface> apiIf_;
    NameGroupEditor* nameEditor_;
    VLNVEditor* apiTypeEditor_;
    QComboBox* dependencyCombo_;
};
