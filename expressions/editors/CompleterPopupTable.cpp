/*
 * Emits its signal before the base handles the show event, so a directly connected model refreshes
 * first.
 */
#include "CompleterPopupTable.h"

CompleterPopupTable::CompleterPopupTable(QWidget* parent) : QTableView(parent)
{
}

void CompleterPopupTable::showEvent(QShowEvent* event)
{
    emit resetParameterModel();
    QTableView::showEvent(event);
}
