#pragma once

#include "ComponentInstantiation.h"
#include "DesignConfigurationInstantiation.h"
#include "DesignInstantiation.h"
#include "Port.h"
#include "View.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The model section of a component: its views, instantiations and ports.
class DOCMODEL_EXPORT Model
{
public:
    Model();
    Model(const Model& other);
    Model& operator=(const Model& other);
    ~Model() = default;

    // Setters given a null list hold a new empty one, so the lists are never null.
    QSharedPointer<QList<QSharedPointer<View>>> getViews() const;
    void setViews(QSharedPointer<QList<QSharedPointer<View>>> views);

    QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> getComponentInstantiations() const;
    void setComponentInstantiations(QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiations);

    QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> getDesignInstantiations() const;
    void setDesignInstantiations(QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> instantiations);

    QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> getDesignConfigurationInstantiations() const;
    void setDesignConfigurationInstantiations(
        QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> instantiations);

    // The element names of the instantiations in the order the file gave them, which three lists
    // cannot hold: the writer follows it, so that a file with the kinds interleaved keeps them so.
    QStringList getInstantiationOrder() const;
    void setInstantiationOrder(const QStringList& elementNames);

    QSharedPointer<QList<QSharedPointer<Port>>> getPorts() const;
    void setPorts(QSharedPointer<QList<QSharedPointer<Port>>> ports);

    // Lookups take the first element whose name equals the text exactly.
    QSharedPointer<View> findView(QString name) const;
    QSharedPointer<ComponentInstantiation> findComponentInstantiation(const QString& name) const;
    QSharedPointer<DesignInstantiation> findDesignInstantiation(const QString& name) const;
    QSharedPointer<DesignConfigurationInstantiation> findDesignConfigurationInstantiation(const QString& name) const;
    QSharedPointer<Port> getPort(const QString& name) const;
    bool hasPort(const QString& name) const;

    QStringList getViewNames() const;
    QStringList getHierViews() const;
    QStringList getFlatViews() const;
    QStringList getPortNames() const;

    bool hasHierView() const;
    bool hasViews() const;
    bool hasPorts() const;
    bool hasContents() const;

    // The design configuration of a hierarchical view, else its design; empty when neither.
    VLNV getHierRef(const QString& viewName) const;
    QList<VLNV> getHierarchyRefs() const;
    QList<VLNV> getViewReferences() const;

private:
    void copyElements(const Model& other);

    QSharedPointer<QList<QSharedPointer<View>>> views_;
    QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> componentInstantiations_;
    QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> designInstantiations_;
    QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> designConfigurationInstantiations_;
    QSharedPointer<QList<QSharedPointer<Port>>> ports_;
    QStringList instantiationOrder_;
};
