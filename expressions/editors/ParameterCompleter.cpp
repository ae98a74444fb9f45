/*
 * Builds the pop-up table for parameter names when a model is set, hides its id column and fits
 * its rows to the font. If the model has a resetParameterModel slot, the pop-up's signal of that
 * name is connected to it.
 */
#include "ParameterCompleter.h"

#include "CompleterPopupTable.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace
{
constexpr int POPUP_MINIMUM_WIDTH = 300;
constexpr int ID_COLUMN = 2;
}

ParameterCompleter::ParameterCompleter(QObject* parent) : QCompleter(parent)
{
}

// QCompleter::setModel is not virtual, so a call through a QCompleter pointer would set the model
// without building this pop-up.
void ParameterCompleter::setModel(QAbstractItemModel* model)
{
    QCompleter::setModel(model);

    auto* popupTable = new CompleterPopupTable();
    // Hands the table to the completer, which owns it and gives it a model; hideColumn below needs
    // the columns that come with that model.
    setPopup(popupTable);

    popupTable->horizontalHeader()->hide();
    popupTable->verticalHeader()->hide();
    popupTable->setCornerButtonEnabled(false);
    popupTable->setShowGrid(false);
    popupTable->hideColumn(ID_COLUMN);
    popupTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    popupTable->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The style's least row height would otherwise win over the font's.
    const int rowHeight = QFontMetrics(popupTable->font()).height() + 2;
    popupTable->verticalHeader()->setMinimumSectionSize(rowHeight);
    popupTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    popupTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    popupTable->horizontalHeader()->setStretchLastSection(true);
    popupTable->setMinimumWidth(POPUP_MINIMUM_WIDTH);
    popupTable->setFrameShadow(QFrame::Raised);
    popupTable->setFocusPolicy(Qt::NoFocus);

    // Lets the completer search by halving, which misses names when the rows are in another order.
    setModelSorting(QCompleter::CaseInsensitivelySortedModel);

    if (model && model->metaObject()->indexOfSlot("resetParameterModel()") >= 0)
    {
        connect(popupTable, SIGNAL(resetParameterModel()), model, SLOT(resetParameterModel()),
            Qt::UniqueConnection);
    }
}
