#pragma once

#include <componenteditor/ItemEditor.h>

#include <docmodel/common/CorvenaAttribute.h>

class ComponentPreviewBox;
class CorvenaAttributeEditor;
class QLineEdit;
class QPlainTextEdit;
class QSettings;
class QShowEvent;
class VLNVDisplayer;

// Who the component is and where its file lies, its document attributes, author, licence,
// description and XML header, beside a preview of the component as designs draw it.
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

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onAttributesChange();
    void onDescriptionChange();
    void onHeaderChange();
    void onAuthorChange();
    void onLicenseChange();

private:
    CorvenaAttribute::Implementation storedImplementation() const;
    void connectFields();
    void disconnectFields();

    VLNVDisplayer* vlnvDisplayer_;
    CorvenaAttributeEditor* attributes_;
    QLineEdit* authorEditor_;
    QLineEdit* licenseEditor_;
    QPlainTextEdit* descriptionEditor_;
    QPlainTextEdit* headerEditor_;
    ComponentPreviewBox* previewBox_;
};
