#pragma once

#include <expressions/editors/ExpressionDelegate.h>

// The editors of the address spaces table: expression editors with completion for range, width
// and presence, the description editor, and plain line editors for the rest.
class AddressSpacesDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    AddressSpacesDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~AddressSpacesDelegate() override = default;

protected:
    int descriptionColumn() const override;
    bool columnAcceptsExpression(int column) const override;
};
