#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class AssertionValidator;
class Design;
class DesignConfiguration;
class ExpressionParser;
class InterconnectionConfigurationValidator;
class LibraryInterface;
class ParameterValidator2014;
class ViewConfigurationValidator;

// Checks a design configuration, fetching the design it refers to from the library on every
// check that needs it.
class DOCMODEL_EXPORT DesignConfigurationValidator
{
public:
    DesignConfigurationValidator(QSharedPointer<ExpressionParser> expressionParser, LibraryInterface* library);
    virtual ~DesignConfigurationValidator();

    DesignConfigurationValidator(const DesignConfigurationValidator&) = delete;
    DesignConfigurationValidator& operator=(const DesignConfigurationValidator&) = delete;

    // Stops at the first failing check.
    bool validate(QSharedPointer<DesignConfiguration> configuration);
    // Runs every check, appending one message per problem.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<DesignConfiguration> configuration);

    bool hasValidVLNV(QSharedPointer<DesignConfiguration> configuration) const;
    bool hasValidDesignReference(QSharedPointer<DesignConfiguration> configuration) const;
    bool hasValidGeneratorChainConfigurations(QSharedPointer<DesignConfiguration> configuration) const;
    bool hasValidInterconnectionConfigurations(QSharedPointer<DesignConfiguration> configuration);
    virtual bool hasValidViewConfigurations(QSharedPointer<DesignConfiguration> configuration);
    bool hasValidParameters(QSharedPointer<DesignConfiguration> configuration) const;
    bool hasValidAssertions(QSharedPointer<DesignConfiguration> configuration) const;

protected:
    LibraryInterface* getLibraryHandler() const;
    QSharedPointer<ViewConfigurationValidator> getViewConfigurationValidator() const;

private:
    virtual void findErrorsInViewConfigurations(QVector<QString>& errors,
        QSharedPointer<DesignConfiguration> configuration, const QString& context);

    void findErrorsInVLNV(QVector<QString>& errors, QSharedPointer<DesignConfiguration> configuration) const;
    void findErrorsInDesignReference(QVector<QString>& errors, QSharedPointer<DesignConfiguration> configuration,
        const QString& context) const;
    void findErrorsInGeneratorChainConfigurations(QVector<QString>& errors,
        QSharedPointer<DesignConfiguration> configuration, const QString& context) const;
    void findErrorsInInterconnectionConfigurations(QVector<QString>& errors,
        QSharedPointer<DesignConfiguration> configuration, const QString& context);
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<DesignConfiguration> configuration,
        const QString& context) const;
    void findErrorsInAssertions(QVector<QString>& errors, QSharedPointer<DesignConfiguration> configuration,
        const QString& context) const;

    // Fetches the design anew and tells the interconnection configuration validator; without a
    // design it is told that nothing is known, so that no earlier design is judged against.
    void updateInterconnectionDesign(QSharedPointer<DesignConfiguration> configuration);
    // The same for the view configuration validator and the design's component instances.
    void updateViewInstances(QSharedPointer<DesignConfiguration> configuration);

    LibraryInterface* libraryHandler_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
    QSharedPointer<AssertionValidator> assertionValidator_;
    QSharedPointer<InterconnectionConfigurationValidator> interconnectionConfigurationValidator_;
    QSharedPointer<ViewConfigurationValidator> viewConfigurationValidator_;
};
