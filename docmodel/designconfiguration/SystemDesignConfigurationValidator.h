#pragma once

#include "DesignConfigurationValidator.h"
#include "ViewConfigurationValidator.h"

class SystemViewConfigurationValidator;
class ViewConfiguration;

// Checks design configurations of system designs: a view configuration naming a hardware
// instance is checked as in a hardware design, every other one against the software instances
// and the system views of their components.
class DOCMODEL_EXPORT SystemDesignConfigurationValidator : public DesignConfigurationValidator
{
public:
    SystemDesignConfigurationValidator(QSharedPointer<ExpressionParser> expressionParser, LibraryInterface* library);
    ~SystemDesignConfigurationValidator() override;

    bool hasValidViewConfigurations(QSharedPointer<DesignConfiguration> configuration) override;

private:
    void findErrorsInViewConfigurations(QVector<QString>& errors, QSharedPointer<DesignConfiguration> configuration,
        const QString& context) override;

    bool viewConfigurationReferencesHWInstance(QSharedPointer<ViewConfiguration> configuration,
        QSharedPointer<ViewConfigurationValidator::InstanceList> instances) const;

    // Fetches the design anew and hands both validators its instances; without a design both
    // are told that nothing is known. Returns the hardware instances, null without a design.
    QSharedPointer<ViewConfigurationValidator::InstanceList> updateInstances(
        QSharedPointer<DesignConfiguration> configuration);
    // The validator that judges the view configuration.
    ViewConfigurationValidator& validatorFor(QSharedPointer<ViewConfiguration> configuration,
        QSharedPointer<ViewConfigurationValidator::InstanceList> hardwareInstances) const;

    QSharedPointer<SystemViewConfigurationValidator> systemViewConfigurationValidator_;
};
