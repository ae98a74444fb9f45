#pragma once

#include <componenteditor/ItemEditor.h>

#include <docmodel/common/VLNV.h>

class ConfigurableVLNVReference;
class NameGroup;
class NameGroupEditor;
class QShowEvent;
class VLNVEditor;

// The page of one design or design configuration instantiation: its names and the document it
// refers to. The reference follows the editor's fields keystroke by keystroke, complete or not.
class DocumentInstantiationEditor : public ItemEditor
{
    Q_OBJECT

public:
    ~DocumentInstantiationEditor() override = default;

    void refresh() override;

    VLNVEditor* referenceEditor() const;

protected:
    DocumentInstantiationEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<NameGroup> instantiation, QSharedPointer<ConfigurableVLNVReference> reference,
        VLNV::IPXactType documentType, const QString& nameTitle, const QString& referenceTitle,
        const QString& helpFile, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private slots:
    void onHierRefChange();

private:
    QSharedPointer<ConfigurableVLNVReference> reference_;
    NameGroupEditor* nameEditor_;
    VLNVEditor* referenceEditor_;
    QString helpFile_;
};
