#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class ConfigurableElementValue;

// The active view of one component instance, with the values given to that view.
class DOCMODEL_EXPORT ViewConfiguration
{
public:
    using ValueList = QList<QSharedPointer<ConfigurableElementValue>>;

    explicit ViewConfiguration(const QString& instanceName = QString());
    // Deep: every value is copied with all its attributes.
    ViewConfiguration(const ViewConfiguration& other);
    // Deep, like the copy; this object keeps its own list object.
    ViewConfiguration& operator=(const ViewConfiguration& other);
    ~ViewConfiguration();

    QString getInstanceName() const;
    void setInstanceName(const QString& instanceName);

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QString getViewReference() const;
    void setViewReference(const QString& viewReference);

    // The live list; a null list given to the setter is held as a new empty one.
    QSharedPointer<ValueList> getViewConfigurableElements() const;
    void setViewConfigurableElements(QSharedPointer<ValueList> values);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString instanceName_;
    QString isPresent_;
    QString viewReference_;
    QSharedPointer<ValueList> viewConfigurableElements_;
    RetainedElements retained_;
};
