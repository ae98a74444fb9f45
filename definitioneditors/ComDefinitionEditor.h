#pragma once

#include <common/TabDocument.h>
#include <docmodel/designconfiguration/ComDefinition.h>

#include <QSharedPointer>

class ComPropertyEditor;
class LibraryInterface;
class ListManager;

// The tab of a COM definition: its transfer types and properties. It edits a private copy and
// writes it through the library when saved.
class ComDefinitionEditor : public TabDocument
{
    Q_OBJECT

public:
    ComDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<ComDefinition> document);

    VLNV getIdentifyingVLNV() const override;
    void refresh() override;
    // A locked tab shows its contents but takes no input.
    void setProtection(bool locked) override;
    VLNV getDocumentVLNV() const override;

public slots:
    bool validate(QVector<QString>& errorList) override;
    bool save() override;
    bool saveAs() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDocument();
    void applyChanges(QSharedPointer<ComDefinition> target) const;

    LibraryInterface* library_;
    QSharedPointer<ComDefinition> comDef_;
    ListManager* transferTypesEditor_;
    ComPropertyEditor* propertyEditor_;
};
