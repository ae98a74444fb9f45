#pragma once

class DesignWidget;
class QWidget;

// Creates design tabs for those who must not know the tabs' classes.
class DesignWidgetFactory
{
public:
    virtual ~DesignWidgetFactory() = default;

    // A new tab for the parent; the caller owns it unless the parent does.
    virtual DesignWidget* createDesignWidget(QWidget* parent) = 0;
};
