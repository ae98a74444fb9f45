#pragma once

#include <expressions/editors/ExpressionDelegate.h>

// The editors of the segments table: expression editors with completion for offset, range and
// presence, the description editor, and a line editor for the name.
class SegmentDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    SegmentDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~SegmentDelegate() override = default;

protected:
    int descriptionColumn() const override;
    bool columnAcceptsExpression(int column) const override;
};
