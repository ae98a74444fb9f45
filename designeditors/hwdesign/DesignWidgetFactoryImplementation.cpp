/*
 * Passes the library given at construction to a new hardware design widget on each call.
 */
#include "DesignWidgetFactoryImplementation.h"

#include "HWDesignWidget.h"

DesignWidgetFactoryImplementation::DesignWidgetFactoryImplementation(LibraryInterface* library) : library_(library)
{
}

DesignWidget* DesignWidgetFactoryImplementation::createDesignWidget(QWidget* parent)
{
    return new HWDesignWidget(library_, parent);
}
