/*
 * The answers of a page that overrides nothing: every check passes, and applying stores nothing.
 */
#include "PropertyPageView.h"

bool PropertyPageView::prevalidate() const
{
    return true;
}

bool PropertyPageView::validate()
{
    return true;
}

void PropertyPageView::apply()
{
}

bool PropertyPageView::onPageChange()
{
    return true;
}
