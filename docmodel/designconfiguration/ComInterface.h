#pragma once

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/common/VendorExtension.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QStringList>

class ComProperty;
class QDomNode;

// A communication end point of the kind that a COM definition describes.
class DOCMODEL_EXPORT ComInterface : public NameGroup, public VendorExtension
{
public:
    ComInterface();
    explicit ComInterface(const QDomNode& node);
    ComInterface(const ComInterface& other) = default;
    ComInterface& operator=(const ComInterface& other) = default;
    ~ComInterface() override;

    ComInterface* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    const VLNV& getComType() const;
    // With a property list, each property's value becomes its default value; other values stay.
    void setComType(const VLNV& vlnv, const QList<QSharedPointer<ComProperty>>* properties = nullptr);

    const QString& getTransferType() const;
    void setTransferType(const QString& transferType);
    DirectionTypes::Direction getDirection() const;
    void setDirection(DirectionTypes::Direction direction);
    const QMap<QString, QString>& getPropertyValues() const;
    void setPropertyValues(const QMap<QString, QString>& values);
    const VLNV& getComImplementation() const;
    void setComImplementation(const VLNV& vlnv);
    const QPointF& getDefaultPos() const;
    void setDefaultPos(const QPointF& position);

    bool isValid() const;
    bool isValid(QStringList& errors, const QString& context) const;

private:
    void parsePropertyValues(const QDomNode& propertyValuesElement);
    void writePropertyValues(QXmlStreamWriter& writer) const;

    VLNV comType_;
    QString transferType_;
    DirectionTypes::Direction direction_ = DirectionTypes::INOUT;
    QMap<QString, QString> propertyValues_;
    VLNV comImplementation_;
    QPointF defaultPosition_;
};
