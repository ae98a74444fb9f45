#pragma once

#include "LibraryFilter.h"

class LibraryHandler;

// The filter of the VLNV tree: a row shows when a VLNV below it matches the patterns and a VLNV
// below it, not necessarily the same, passes the option rule of its kind.
class LibraryTreeFilter : public LibraryFilter
{
    Q_OBJECT

public:
    LibraryTreeFilter(LibraryHandler* handler, QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool passesOptions(const VLNV& vlnv) const;

    LibraryHandler* handler_;
};
