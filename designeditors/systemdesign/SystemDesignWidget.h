#pragma once

#include <designeditors/hwdesign/PendingDesignWidget.h>

// The tab of a SW design (only-SW) or of a system design. The diagram comes later; the tab
// opens the design of the view and uses the docks of its kind.
class SystemDesignWidget : public PendingDesignWidget
{
    Q_OBJECT

public:
    SystemDesignWidget(bool onlySW, LibraryInterface* library, QWidget* parent);

    using PendingDesignWidget::setDesign;
    bool setDesign(QSharedPointer<Component> component, const QString& viewName) override;
    bool setDesign(const VLNV& componentVLNV, const QString& viewName) override;
    int getImplementation() const override;
    // Every tool but the interface tool while unlocked, only selection while locked.
    unsigned int getSupportedDrawModes() const override;

public slots:
    void addColumn() override;

protected:
    // A SW design hangs off a view, a system design off a system view.
    VLNV hierarchyReference(const Component& component, const QString& viewName) const override;
    QString kindText() const override;

private:
    bool onlySW_;
};
