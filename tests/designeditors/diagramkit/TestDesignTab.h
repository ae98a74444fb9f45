#pragma once

#include <designeditors/framework/DesignWidget.h>

class Design;
class DesignConfiguration;
class TestDiagram;

// A design tab of the tests: with a diagram it shows a test diagram and opens the design of a
// hierarchical view through the library; without one it stands for a tab whose diagram is not
// installed yet.
class TestDesignTab : public DesignWidget
{
    Q_OBJECT

public:
    explicit TestDesignTab(LibraryInterface* library = nullptr, bool withDiagram = true);

    TestDiagram* diagram() const;

    using DesignWidget::setDesign;
    // The view's reference resolves to a design or to a configuration of one.
    bool setDesign(QSharedPointer<Component> component, const QString& viewName) override;
    bool setDesign(const VLNV& componentVLNV, const QString& viewName) override;
    int getImplementation() const override;
    unsigned int getSupportedDrawModes() const override;
    void addColumn() override;

    // Opens the given documents without the library.
    bool open(QSharedPointer<Component> component, const QString& viewName, QSharedPointer<Design> design,
        QSharedPointer<DesignConfiguration> configuration);

private:
    TestDiagram* diagram_ = nullptr;
};
