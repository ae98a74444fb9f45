/*
 * Tells the general parameter header where the value, maximum and right array bound columns lie in
 * the module parameter table.
 */
#include "ModuleParameterHeaderView.h"

#include "ModuleParameterColumns.h"

ModuleParameterHeaderView::ModuleParameterHeaderView(Qt::Orientation orientation, QWidget* parent) :
    ParameterEditorHeaderView(orientation, parent)
{
    // QTableView switches these two on for the headers it creates itself, but a plain QHeaderView
    // starts with both off. Without clickable sections a click on a header would not sort the
    // table.
    setHighlightSections(true);
    setSectionsClickable(true);
}

int ModuleParameterHeaderView::valueColumn() const
{
    return ModuleParameterColumns::VALUE;
}

int ModuleParameterHeaderView::maximumColumn() const
{
    return ModuleParameterColumns::MAXIMUM;
}

int ModuleParameterHeaderView::arrayRightColumn() const
{
    return ModuleParameterColumns::ARRAY_RIGHT;
}
