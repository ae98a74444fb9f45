#pragma once

#include "WireTypeDef.h"
#include "WireTypeDefList.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Protocol.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// The body of a transaction port: initiative, kind, bus width, protocol, types, connections.
class DOCMODEL_EXPORT Transactional
{
public:
    Transactional() = default;
    Transactional(const Transactional& other);
    Transactional& operator=(const Transactional& other);

    bool getAllLogicalInitiativesAllowed() const;
    void setAllLogicalInitiativesAllowed(bool allowed);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isAllLogicalInitiativesAllowedStated() const;
    void setAllLogicalInitiativesAllowedStated(bool stated);

    QString getInitiative() const;
    // Keeps only "requires", "provides", "both" and "phantom"; other texts change nothing.
    void setInitiative(const QString& initiative);

    QString getKind() const;
    void setKind(const QString& kind);

    QString getBusWidth() const;
    void setBusWidth(const QString& busWidth);

    QSharedPointer<Protocol> getProtocol() const;
    void setProtocol(QSharedPointer<Protocol> protocol);

    QString getMaxConnections() const;
    void setMaxConnections(const QString& maxConnections);
    QString getMinConnections() const;
    void setMinConnections(const QString& minConnections);

    QSharedPointer<QList<QSharedPointer<WireTypeDef>>> getTransTypeDef() const;
    // Empties the held list in place (its other holders see that) before holding the new one.
    void setTransTypeDefs(QSharedPointer<QList<QSharedPointer<WireTypeDef>>> typeDefs);

    QString getTypeName(const QString& viewName = QString()) const;
    void setTypeName(const QString& typeName, const QString& viewName = QString());
    QString getTypeDefinition(const QString& typeName) const;
    void setTypeDefinition(const QString& typeName, const QString& typeDefinition);
    QStringList getTypeDefinitions() const;
    bool hasType(const QString& viewName = QString()) const;
    bool hasTypeDefinitions() const;

    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    bool allLogicalInitiativesAllowed_ = false;
    bool allLogicalInitiativesAllowedStated_ = false;
    QString initiative_;
    QString kind_;
    QString busWidth_;
    QSharedPointer<Protocol> protocol_;
    QSharedPointer<QList<QSharedPointer<WireTypeDef>>> transTypeDefs_ =
        QSharedPointer<QList<QSharedPointer<WireTypeDef>>>::create();
    QString maxConnections_;
    QString minConnections_;
    RetainedElements retained_;
};
