/*
 * Lists the access texts in enum order; the loop runs through ACCESS_COUNT itself, whose item
 * comes last.
 */
#include "AccessComboBox.h"

#include <docmodel/common/AccessTypes.h>

AccessComboBox::AccessComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    for (int access = AccessTypes::READ_WRITE; access <= AccessTypes::ACCESS_COUNT; ++access)
    {
        addItem(AccessTypes::access2Str(static_cast<AccessTypes::Access>(access)));
    }
}
