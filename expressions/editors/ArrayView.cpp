#include "ArrayView.h"

#include <QEvent>
#include <QHeaderView>

ArrayView::ArrayView(QWidget* parent) : QTableView(parent)
{
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
}

bool ArrayView::eventFilter(QObject* /*watched*/, QEvent* event)
{
    return event->type() == QEvent::KeyPress;
}
