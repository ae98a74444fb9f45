#pragma once

#include <docmodel/common/VendorExtension.h>
#include <docmodel/design/Interconnection.h>

#include <QSharedPointer>

class HierInterface;
class QDomNode;

// A connection between two API interfaces of software instances, or from one to the top
// component. The start interface is the first end; the second is the one further active
// interface or, failing that, the one hierarchical interface.
class DOCMODEL_EXPORT ApiInterconnection : public Interconnection, public VendorExtension
{
public:
    ApiInterconnection();
    ApiInterconnection(const QString& name, const QString& displayName, const QString& description,
        QSharedPointer<HierInterface> start, QSharedPointer<HierInterface> end, bool imported = false);
    ApiInterconnection(const ApiInterconnection& other);
    ApiInterconnection& operator=(const ApiInterconnection& other);
    explicit ApiInterconnection(const QDomNode& node);
    ~ApiInterconnection() override;

    ApiInterconnection* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    bool isImported() const;
    void setImported(bool imported);

    // Decided by the interface's class: an instance interface becomes the start when there is
    // none, else the second end; a top-component interface replaces the hierarchical one.
    void setInterface(QSharedPointer<HierInterface> interface);
    // A new empty interface, not stored, when there is no second end.
    QSharedPointer<HierInterface> getEndInterface() const;

private:
    void writeEndInterface(QXmlStreamWriter& writer) const;

    // Derived from the hardware design of a component view rather than drawn by the user.
    bool imported_ = false;
};
