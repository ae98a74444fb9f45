/*
 * Declares the base check for view configurations, with the view lookup open to subclasses.
 * Instances are set first and configurations checked afterwards; the same validator can then serve
 * many configurations in turn.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class ComponentInstance;
class ExpressionParser;
class LibraryInterface;
class ViewConfiguration;

// Checks one view configuration against the component instances it was last given and the
// views of their components in the library.
class DOCMODEL_EXPORT ViewConfigurationValidator
{
public:
    using InstanceList = QList<QSharedPointer<ComponentInstance>>;

    // The parser must not be null, since the presence check dereferences it.
    ViewConfigurationValidator(LibraryInterface* library, QSharedPointer<ExpressionParser> expressionParser);
    virtual ~ViewConfigurationValidator();

    // Without copying, a subclass object cannot be sliced into this base and lose its own view
    // lookup.
    ViewConfigurationValidator(const ViewConfigurationValidator&) = delete;
    ViewConfigurationValidator& operator=(const ViewConfigurationValidator&) = delete;

    // Holds the list itself; an empty pointer means no instances.
    virtual void changeComponentInstances(QSharedPointer<InstanceList> instances);

    // Not const, because the view reference check refills availableViews_.
    bool validate(QSharedPointer<ViewConfiguration> configuration);
    // Appends to errors without clearing it, so messages from several configurations can be
    // gathered in one list.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<ViewConfiguration> configuration,
        const QString& context);

    bool hasValidName(QSharedPointer<ViewConfiguration> configuration) const;
    bool hasValidIsPresent(QSharedPointer<ViewConfiguration> configuration) const;
    // Looks the views of the instance's component up first.
    virtual bool hasValidViewReference(QSharedPointer<ViewConfiguration> configuration);

protected:
    LibraryInterface* getLibraryHandler() const;
    // May be null; subclasses have to test it before dereferencing.
    QSharedPointer<InstanceList> getAvailableInstances() const;

private:
    void changeAvailableViews(QSharedPointer<ViewConfiguration> configuration);

    void findErrorsInName(QVector<QString>& errors, QSharedPointer<ViewConfiguration> configuration,
        const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<ViewConfiguration> configuration,
        const QString& context) const;
    virtual void findErrorsInViewReference(QVector<QString>& errors, QSharedPointer<ViewConfiguration> configuration,
        const QString& context);

    // Not deleted here, so the library has to outlive the validator.
    LibraryInterface* libraryHandler_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QStringList availableViews_;
    // Shared with the caller: changes made to the list after it was handed over affect later
    // checks.
    QSharedPointer<InstanceList> availableInstances_;
};
