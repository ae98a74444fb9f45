#pragma once

#include <docmodel/common/Document.h>

#include <QList>
#include <QSharedPointer>

class BusInterface;
class Port;
class View;

// The component document. For now it holds what the design's validators ask of a component:
// its bus interfaces and its ports.
class DOCMODEL_EXPORT Component : public Document
{
public:
    Component();
    explicit Component(const VLNV& vlnv);
    // Deep: the copy has its own bus interfaces and ports.
    Component(const Component& other);
    Component& operator=(const Component& other);
    ~Component() override;

    QSharedPointer<Document> clone() const override;
    QStringList getDependentFiles() const override;
    QList<VLNV> getDependentVLNVs() const override;

    // The component's own lists, in document order.
    QSharedPointer<QList<QSharedPointer<BusInterface>>> getBusInterfaces() const;
    QSharedPointer<QList<QSharedPointer<Port>>> getPorts() const;
    QSharedPointer<QList<QSharedPointer<View>>> getViews() const;

    // New lists of the names, in order.
    QStringList getViewNames() const;
    QStringList getSystemViewNames() const;

private:
    void copyLists(const Component& other);

    QSharedPointer<QList<QSharedPointer<BusInterface>>> busInterfaces_;
    QSharedPointer<QList<QSharedPointer<Port>>> ports_;
    QSharedPointer<QList<QSharedPointer<View>>> views_{new QList<QSharedPointer<View>>()};
};
