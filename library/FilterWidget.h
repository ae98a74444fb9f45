#pragma once

#include "FilterOptions.h"
#include "FirmnessGroup.h"
#include "HierarchyGroup.h"
#include "ImplementationGroup.h"
#include "TypeGroup.h"

#include <QWidget>

// The option half of the dialer: document kind, implementation, product hierarchy and firmness.
class FilterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FilterWidget(QWidget* parent = nullptr);

    // Sends the four option sets, type first, so that a restored workspace reaches the filters.
    void setFilters(const Utils::FilterOptions& options);
    Utils::FilterOptions getFilters() const;

signals:
    void firmnessChanged(const Utils::FirmnessOptions& options);
    void implementationChanged(const Utils::ImplementationOptions& options);
    void typeChanged(const Utils::TypeOptions& options);
    void hierarchyChanged(const Utils::HierarchyOptions& options);

private:
    FirmnessGroup firmness_;
    ImplementationGroup implementation_;
    TypeGroup type_;
    HierarchyGroup hierarchy_;
};
