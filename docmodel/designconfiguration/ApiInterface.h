/*
 * Declares an API interface as a named vendor extension holding an API type, a dependency
 * direction and a default position. As an extension it can be copied through clone() and written
 * through write() without its class being known.
 */
#pragma once

#include "DependencyDirection.h"

#include <docmodel/common/NameGroup.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/common/VendorExtension.h>

#include <QPointF>
#include <QStringList>

class QDomNode;

// A component's offer or use of the programming interface of an API definition.
class DOCMODEL_EXPORT ApiInterface : public NameGroup, public VendorExtension
{
public:
    ApiInterface();
    explicit ApiInterface(const QDomNode& node);
    ApiInterface(const ApiInterface& other) = default;
    ApiInterface& operator=(const ApiInterface& other) = default;
    ~ApiInterface() override;

    // Returns a new object that the caller has to own.
    ApiInterface* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    const VLNV& getApiType() const;
    void setApiType(const VLNV& vlnv);
    DependencyDirection getDependencyDirection() const;
    void setDependencyDirection(DependencyDirection direction);
    const QPointF& getDefaultPos() const;
    void setDefaultPos(const QPointF& position);

    bool isValid() const;
    // Appends to errors without clearing it, and returns true if this call added nothing.
    bool isValid(QStringList& errors, const QString& context) const;

private:
    VLNV apiType_;
    DependencyDirection dependencyDirection_ = DEPENDENCY_PROVIDER;
    // (0, 0) doubles as "no position" and is not written.
    QPointF defaultPosition_;
};
