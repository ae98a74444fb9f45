/*
 * Declares a reader that builds a view from a DOM node and keeps no data between calls, so one
 * instance can read many views.
 */
#pragma once

#include "View.h"

#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QObject>
#include <QSharedPointer>

// Reads an "ipxact:view" element into a new view.
class DOCMODEL_EXPORT ViewReader : public QObject
{
    Q_OBJECT
public:
    explicit ViewReader(QObject* parent = nullptr);
    ~ViewReader() override = default;

    // Each call returns a newly created view, never null. The private steps below fill it.
    QSharedPointer<View> createViewFrom(const QDomNode& viewNode) const;

private:
    void parseNameGroup(const QDomNode& viewNode, QSharedPointer<View> view) const;
    void parseIsPresent(const QDomNode& viewNode, QSharedPointer<View> view) const;
    void parseEnvIdentifiers(const QDomNode& viewNode, QSharedPointer<View> view) const;
    void parseInstantiationRefs(const QDomNode& viewNode, QSharedPointer<View> view) const;
};
