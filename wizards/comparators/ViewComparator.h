#pragma once

#include "ListComparator.h"

#include <docmodel/component/View.h>

#include <QCoreApplication>

// Views are equal when name, hierarchy, environments (in order) and the three references are.
class ViewComparator : public ListComparator<View>
{
    Q_DECLARE_TR_FUNCTIONS(ViewComparator)

public:
    bool compareFields(QSharedPointer<View> first, QSharedPointer<View> second) const override;
    DiffList diffFields(QSharedPointer<View> reference, QSharedPointer<View> subject) const override;
    QString elementType() const override;
};
