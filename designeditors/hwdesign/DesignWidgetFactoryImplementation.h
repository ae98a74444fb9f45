#pragma once

#include <designeditors/framework/DesignWidgetFactory.h>

class LibraryInterface;

// Creates hardware design tabs on the library.
class DesignWidgetFactoryImplementation : public DesignWidgetFactory
{
public:
    explicit DesignWidgetFactoryImplementation(LibraryInterface* library);

    DesignWidget* createDesignWidget(QWidget* parent) override;

private:
    // Not owned.
    LibraryInterface* library_;
};
