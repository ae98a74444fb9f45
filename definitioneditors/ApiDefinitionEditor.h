#pragma once

#include <common/TabDocument.h>
#include <docmodel/designconfiguration/ApiDefinition.h>

#include <QSharedPointer>

class ApiFunctionEditor;
class LibraryInterface;
class ListManager;
class VLNVEditor;

// The tab of an API definition: its data types, the COM definition it refers to and its
// functions. It edits a private copy and writes it through the library when saved.
class ApiDefinitionEditor : public TabDocument
{
    Q_OBJECT

public:
    ApiDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<ApiDefinition> document);

    VLNV getIdentifyingVLNV() const override;
    void refresh() override;
    // A locked tab shows its contents but takes no input.
    void setProtection(bool locked) override;
    VLNV getDocumentVLNV() const override;

public slots:
    bool validate(QVector<QString>& errorList) override;
    bool save() override;
    bool saveAs() override;
    void updateDataTypeLists();
    void updateComDefinition();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDocument();
    void applyChanges(QSharedPointer<ApiDefinition> target) const;

    LibraryInterface* library_;
    QSharedPointer<ApiDefinition> apiDef_;
    VLNVEditor* comDefinitionEditor_;
    ListManager* dataTypesEditor_;
    ApiFunctionEditor* functionEditor_;
};
