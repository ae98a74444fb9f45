#pragma once

#include "IPXactElementComparator.h"

#include <docmodel/common/VLNV.h>

// Identities are equal regardless of letter case and document type.
class VLNVComparator : public IPXactElementComparator<VLNV>
{
public:
    bool compareFields(QSharedPointer<VLNV> first, QSharedPointer<VLNV> second) const override;
    // An empty reference counts as added, an empty subject as removed.
    DiffList diffFields(QSharedPointer<VLNV> reference, QSharedPointer<VLNV> subject) const override;
    QString elementType() const override;
};
