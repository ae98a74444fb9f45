#pragma once

#include "HierarchyView.h"

#include <docmodel/common/VLNV.h>

#include <QWidget>

class HierarchyFilter;
class HierarchyModel;
class LibraryInterface;

// The "Hierarchy" tab: the hierarchy model behind its filter, shown in the hierarchy view.
class HierarchyWidget : public QWidget
{
    Q_OBJECT

public:
    HierarchyWidget(LibraryInterface* library, HierarchyModel* model, QWidget* parent = nullptr);

    HierarchyFilter* getFilter() const;
    HierarchyView* view();

signals:
    void componentSelected(const VLNV& vlnv);

private:
    HierarchyFilter* filter_;
    HierarchyView view_;
    HierarchyModel* model_;
};
