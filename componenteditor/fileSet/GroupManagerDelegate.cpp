/*
 * Supplies a fixed set of group names as completions.
 */
#include "GroupManagerDelegate.h"

GroupManagerDelegate::GroupManagerDelegate(QObject* parent) : SuggestingLineDelegate(parent)
{
}

QStringList GroupManagerDelegate::groupSuggestions()
{
    // The names pass through tr(), so a translation also changes the text that is suggested.
    return QStringList({tr("diagnostics"), tr("documentation"), tr("generatedFiles"), tr("projectFiles"),
        tr("simulation"), tr("sourceFiles")});
}

QStringList GroupManagerDelegate::suggestions() const
{
    return groupSuggestions();
}
