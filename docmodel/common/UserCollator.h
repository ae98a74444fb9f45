#pragma once

#include "DocmodelExport.h"

#include <QCollator>

// Orders texts as the user reads them: by the user's locale, and in the C locale (the only one
// a fresh machine may have) by English rules, since Qt's collator there compares code points and
// puts every capital before every small letter.
class DOCMODEL_EXPORT UserCollator
{
public:
    static QCollator create();
};
