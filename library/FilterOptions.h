/*
 * Holds the switches of the library filters as plain values, in four sets and one struct that
 * joins them; by default every switch but advanced_ is on.
 */
#pragma once

#include <QMetaType>

namespace Utils
{
struct TypeOptions
{
    bool components_ = true;
    bool buses_ = true;
    bool catalogs_ = true;
    bool apis_ = true;
    bool advanced_ = false;
};

struct ImplementationOptions
{
    bool hw_ = true;
    bool sw_ = true;
    bool system_ = true;
};

struct HierarchyOptions
{
    bool flat_ = true;
    bool product_ = true;
    bool board_ = true;
    bool chip_ = true;
    bool soc_ = true;
    bool ip_ = true;
};

struct FirmnessOptions
{
    bool templates_ = true;
    bool mutable_ = true;
    bool fixed_ = true;
};

struct FilterOptions
{
    TypeOptions type;
    ImplementationOptions implementation;
    HierarchyOptions hierarchy;
    FirmnessOptions firmness;
};
}

/* The macro specialises a template of Qt, so it must stand outside the namespace. */
Q_DECLARE_METATYPE(Utils::TypeOptions)
Q_DECLARE_METATYPE(Utils::ImplementationOptions)
Q_DECLARE_METATYPE(Utils::HierarchyOptions)
Q_DECLARE_METATYPE(Utils::FirmnessOptions)
