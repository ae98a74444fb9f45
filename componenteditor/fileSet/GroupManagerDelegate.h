#pragma once

#include "SuggestingLineDelegate.h"

// Suggests the usual group identifiers of file sets.
class GroupManagerDelegate : public SuggestingLineDelegate
{
    Q_OBJECT

public:
    explicit GroupManagerDelegate(QObject* parent = nullptr);
    ~GroupManagerDelegate() override = default;

    static QStringList groupSuggestions();

protected:
    QStringList suggestions() const override;
};
