#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QSharedPointer>
#include <QString>

class PartSelect;

// One end of an ad-hoc connection: a port of an instance (internal) or of the design's own
// component (external, without component reference), possibly narrowed to a part select.
class DOCMODEL_EXPORT PortReference
{
public:
    explicit PortReference(const QString& portRef = QString(), const QString& componentRef = QString());
    // Deep: the copy has its own part select.
    PortReference(const PortReference& other);
    PortReference& operator=(const PortReference& other);
    virtual ~PortReference();

    QString getPortRef() const;
    void setPortRef(const QString& portRef);
    QString getComponentRef() const;
    void setComponentRef(const QString& componentRef);
    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    // Null when the whole port is meant.
    QSharedPointer<PartSelect> getPartSelect() const;
    void setPartSelect(QSharedPointer<PartSelect> partSelect);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString portRef_;
    QString componentRef_;
    QString isPresent_;
    QSharedPointer<PartSelect> partSelect_;
    RetainedElements retained_;
};
