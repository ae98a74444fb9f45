#pragma once

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QList>

// A library that knows exactly the identifiers it was given, found as VLNV compares them.
class FakeLibrary : public LibraryInterface
{
public:
    explicit FakeLibrary(const QList<VLNV>& known = QList<VLNV>()):
        m_known(known)
    {
    }

    void add(const VLNV& vlnv)
    {
        m_known.append(vlnv);
    }

    bool contains(const VLNV& vlnv) const override
    {
        for (const VLNV& known : m_known)
        {
            if (known == vlnv)
            {
                return true;
            }
        }
        return false;
    }

private:
    QList<VLNV> m_known;
};
