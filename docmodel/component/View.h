#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// A view names its environments and points, by name, to the instantiations that describe
// the component in them.
class DOCMODEL_EXPORT View : public NameGroup
{
public:
    struct DOCMODEL_EXPORT EnvironmentIdentifier
    {
        QString language;
        QString tool;
        QString vendorSpecific;

        // language:tool:vendorSpecific, always with both colons.
        QString toString() const;
    };

    explicit View(const QString& name = QString(), const QString& displayName = QString(),
                  const QString& description = QString());
    View(const View& other);
    View& operator=(const View& other);
    ~View() override = default;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QSharedPointer<QList<QSharedPointer<EnvironmentIdentifier>>> getEnvIdentifiers() const;
    void addEnvIdentifier(QSharedPointer<EnvironmentIdentifier> identifier);
    // Compares the three parts, not the objects.
    bool hasEnvIdentifier(QSharedPointer<EnvironmentIdentifier> identifier) const;

    QString getComponentInstantiationRef() const;
    void setComponentInstantiationRef(const QString& reference);
    QString getDesignInstantiationRef() const;
    void setDesignInstantiationRef(const QString& reference);
    QString getDesignConfigurationInstantiationRef() const;
    void setDesignConfigurationInstantiationRef(const QString& reference);

    // True when the view leads to a design or a design configuration.
    bool isHierarchical() const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyIdentifiers(const View& other);

    QString isPresent_;
    QSharedPointer<QList<QSharedPointer<EnvironmentIdentifier>>> envIdentifiers_ =
        QSharedPointer<QList<QSharedPointer<EnvironmentIdentifier>>>::create();
    QString componentInstantiationRef_;
    QString designInstantiationRef_;
    QString designConfigurationInstantiationRef_;
    RetainedElements retained_;
};
