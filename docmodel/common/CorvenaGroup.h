#pragma once

#include "VendorExtension.h"

#include <QList>
#include <QSharedPointer>

// An own extension that holds other extensions, written as their enclosing element.
class DOCMODEL_EXPORT CorvenaGroup : public VendorExtension
{
public:
    explicit CorvenaGroup(const QString& name);
    // Clones every member.
    CorvenaGroup(const CorvenaGroup& other);
    CorvenaGroup& operator=(const CorvenaGroup& other) = delete;

    VendorExtension* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    // Appends the extension unless this very object is already a member.
    void addToGroup(QSharedPointer<VendorExtension> extension);
    void removeFromGroup(QSharedPointer<VendorExtension> extension);

    // The members of the given type, in group order (the members themselves).
    QList<QSharedPointer<VendorExtension>> getByType(const QString& type) const;

private:
    QString name_;
    QList<QSharedPointer<VendorExtension>> members_;
};
