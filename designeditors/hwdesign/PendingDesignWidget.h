#pragma once

#include <designeditors/framework/DesignWidget.h>

class Design;
class DesignConfiguration;
class PendingEditorForm;

// What the HW and system design tabs share until their diagrams exist: they resolve the design of
// a component view through the library and show what they opened, read-only, in place of a view.
class PendingDesignWidget : public DesignWidget
{
    Q_OBJECT

public:
    PendingDesignWidget(LibraryInterface* library, QWidget* parent);

    VLNV getIdentifyingVLNV() const override;
    void setMode(DrawMode mode) override;
    void setProtection(bool locked) override;

public slots:
    bool saveAs() override;

protected:
    // The reference that the component gives for the view: a design or a design configuration.
    virtual VLNV hierarchyReference(const Component& component, const QString& viewName) const = 0;
    // The kind shown in the tab's title.
    virtual QString kindText() const = 0;

    // Resolves the reference of the view to a design (through its configuration when it names
    // one) and shows it; false when no design results, after reporting failureMessage.
    bool openView(QSharedPointer<Component> component, const QString& viewName, const QString& failureMessage);

private:
    // Counts the component and the components of the design's instances among the related
    // documents, so that saving one of them refreshes the tab.
    void relateDocuments();
    void showDesign();

    QSharedPointer<Design> design_;
    QSharedPointer<DesignConfiguration> configuration_;
    QList<VLNV> relatedDocuments_;
    PendingEditorForm* form_;
};
