/*
 * Hands the parent to QWidget, which ties the pane's lifetime to it.
 */
#include "ItemVisualizer.h"

ItemVisualizer::ItemVisualizer(QWidget* parent) :
    QWidget(parent)
{
}
