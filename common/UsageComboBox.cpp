/*
 * Fills a fixed choice list with the text of each usage.
 */
#include "UsageComboBox.h"

#include <docmodel/common/General.h>

UsageComboBox::UsageComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // The bound is inclusive: USAGE_COUNT itself adds the last item.
    for (int usage = General::MEMORY; usage <= General::USAGE_COUNT; ++usage)
    {
        addItem(General::usage2Str(static_cast<General::Usage>(usage)));
    }
}
