#pragma once

#include <designeditors/hwdesign/PendingDesignWidget.h>

// The tab of a hardware design. The diagram comes later; the tab opens the design of a
// hierarchical view and uses the docks of a hardware design.
class HWDesignWidget : public PendingDesignWidget
{
    Q_OBJECT

public:
    HWDesignWidget(LibraryInterface* library, QWidget* parent);

    using PendingDesignWidget::setDesign;
    bool setDesign(QSharedPointer<Component> component, const QString& viewName) override;
    bool setDesign(const VLNV& componentVLNV, const QString& viewName) override;
    int getImplementation() const override;
    // Every tool while unlocked, only selection while locked.
    unsigned int getSupportedDrawModes() const override;

public slots:
    void addColumn() override;
    void onVhdlGenerate();

protected:
    VLNV hierarchyReference(const Component& component, const QString& viewName) const override;
    QString kindText() const override;
};
