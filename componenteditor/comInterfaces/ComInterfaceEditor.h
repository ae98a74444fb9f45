#pragma once

#include <componenteditor/ItemEditor.h>

class ComInterface;
class NameGroupEditor;
class PropertyValueEditor;
class QComboBox;
class VLNV;
class VLNVEditor;

// The page of one COM interface: its definition and the transfer types and properties it offers,
// the direction, the property values and the implementation.
class ComInterfaceEditor : public ItemEditor
{
    Q_OBJECT

public:
    ComInterfaceEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ComInterface> comInterface, QWidget* parent = nullptr);
    ~ComInterfaceEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onComDefinitionChanged();
    void onTransferTypeChange();
    void onDirectionChange(int index);
    void onPropertiesChange();
    void onComImplementationChange();

private:
    // Fills the transfer types and allowed properties from the definition; keeps both when the
    // library holds no such COM definition.
    void loadComDefinition(const VLNV& comType);
    void clearComDefinition();
    // Loads, clears or leaves the definition by how complete the reference is.
    void applyComDefinition(const VLNV& comType);
    void connectTransferType();
    void disconnectTransferType();

    QSharedPointer<ComInterface> comInterface_;
    NameGroupEditor* nameEditor_;
    VLNVEditor* comTypeEditor_;
    VLNVEditor* implementationEditor_;
    QComboBox* transferTypeCombo_;
    QComboBox* directionCombo_;
    PropertyValueEditor* propertyValueEditor_;
};
