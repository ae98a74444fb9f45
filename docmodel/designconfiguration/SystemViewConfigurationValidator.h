#pragma once

#include "ViewConfigurationValidator.h"

class SWInstance;

// Checks the view configurations of software instances: their views may be the views of the
// instance's component followed by its system views.
class DOCMODEL_EXPORT SystemViewConfigurationValidator : public ViewConfigurationValidator
{
public:
    SystemViewConfigurationValidator(LibraryInterface* library, QSharedPointer<ExpressionParser> expressionParser);
    ~SystemViewConfigurationValidator() override;

    using ViewConfigurationValidator::changeComponentInstances;
    bool hasValidViewReference(QSharedPointer<ViewConfiguration> configuration) override;
    // The software instances themselves become the instances checked against.
    virtual void changeComponentInstances(const QList<QSharedPointer<SWInstance>>& instances);

private:
    void changeAvailableSystemViews(QSharedPointer<ViewConfiguration> configuration);

    QStringList availableSystemViews_;
};
