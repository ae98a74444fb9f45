#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/Document.h>

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class ConfigurableVLNVReference;
class InterconnectionConfiguration;
class ViewConfiguration;

// How one design is elaborated: the active view of each component instance, the abstractors on
// interconnections and the generator chains. View overrides and per-instance values, keyed by
// instance uuid, are kept among the vendor extensions.
class DOCMODEL_EXPORT DesignConfiguration : public Document
{
public:
    using GeneratorChainList = QList<QSharedPointer<ConfigurableVLNVReference>>;
    using InterconnectionConfigurationList = QList<QSharedPointer<InterconnectionConfiguration>>;
    using ViewConfigurationList = QList<QSharedPointer<ViewConfiguration>>;

    DesignConfiguration();
    // Stores the identifier with the type design configuration.
    explicit DesignConfiguration(const VLNV& vlnv);
    // Deep: the copy shares no list, entry or extension with the source.
    DesignConfiguration(const DesignConfiguration& other);
    // Deep; this document keeps its own list objects.
    DesignConfiguration& operator=(const DesignConfiguration& other);
    ~DesignConfiguration() override;

    QSharedPointer<Document> clone() const override;
    // Stores the identifier with the type design configuration.
    void setVlnv(const VLNV& vlnv) override;
    QStringList getDependentFiles() const override;
    // The design, then the generator chains, both when valid, then every abstractor.
    QList<VLNV> getDependentVLNVs() const override;

    VLNV getDesignRef() const;
    void setDesignRef(const VLNV& designRef);

    // The live lists; a null list given to a setter is held as a new empty one.
    QSharedPointer<GeneratorChainList> getGeneratorChainConfs() const;
    void setGeneratorChainConfs(QSharedPointer<GeneratorChainList> generatorChainConfs);
    QSharedPointer<InterconnectionConfigurationList> getInterconnectionConfs() const;
    void setInterconnectionConfs(QSharedPointer<InterconnectionConfigurationList> interconnectionConfs);
    QSharedPointer<ViewConfigurationList> getViewConfigurations() const;
    void setViewConfigurations(QSharedPointer<ViewConfigurationList> viewConfigurations);

    CorvenaAttribute::Implementation getDesignConfigImplementation() const;
    void setDesignConfigImplementation(CorvenaAttribute::Implementation implementation);

    // The first view configuration of the instance name (exact match), null when none.
    QSharedPointer<ViewConfiguration> getViewConfiguration(const QString& instanceName) const;
    // The view of the first view configuration of the instance; overrides are not consulted.
    QString getActiveView(const QString& instanceName) const;
    bool hasActiveView(const QString& instanceName) const;

    // Appends a new view configuration, also when the instance has one already; an empty view
    // name adds nothing.
    virtual void addViewConfiguration(const QString& instanceName, const QString& viewName);
    // Removes every view configuration of the instance.
    virtual void removeViewConfiguration(const QString& instanceName);

    // Instance uuid to the view that generators use in place of the active view.
    QMap<QString, QString> getCorvenaViewOverrides() const;
    // Rebuilds the overrides at the end of the vendor extensions; an empty map removes them.
    void setCorvenaViewOverrides(const QMap<QString, QString>& overrides);

    // Reference id to value, merged from every group stored for the instance uuid.
    QMap<QString, QString> getConfigurableElementValues(const QString& instanceUuid) const;
    // Updates existing entries in place, removes those not in the map and appends new ones in
    // key order; an empty map changes nothing.
    void setConfigurableElementValues(const QString& instanceUuid, const QMap<QString, QString>& values);
    // The value group of the instance uuid, created with its containers when missing.
    QSharedPointer<VendorExtension> findOrCreateInstanceExtension(const QString& instanceUuid);

private:
    void copyLists(const DesignConfiguration& other);

    VLNV designRef_;
    QSharedPointer<GeneratorChainList> generatorChainConfs_;
    QSharedPointer<InterconnectionConfigurationList> interconnectionConfs_;
    QSharedPointer<ViewConfigurationList> viewConfigurations_;
};
