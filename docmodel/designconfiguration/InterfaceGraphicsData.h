#pragma once

#include <docmodel/common/VendorExtension.h>

#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QVector2D>

class CorvenaPosition;
class QDomNode;

// Place and facing of one bus interface of the design's own component in a design diagram.
class DOCMODEL_EXPORT InterfaceGraphicsData : public VendorExtension
{
public:
    InterfaceGraphicsData(const QString& name, const QPointF& position, const QVector2D& direction);
    // Without a "corvena:position" child the record has no position object.
    explicit InterfaceGraphicsData(const QDomNode& node);
    // The copy has its own position object.
    InterfaceGraphicsData(const InterfaceGraphicsData& other);
    InterfaceGraphicsData& operator=(const InterfaceGraphicsData& other);
    ~InterfaceGraphicsData() override;

    InterfaceGraphicsData* clone() const override;
    QString type() const override;
    // A record without a position object writes no position.
    void write(QXmlStreamWriter& writer) const override;

    QString getName() const;
    void setName(const QString& name);

    // (0, 0) when there is no position object.
    QPointF getPosition() const;
    // Creates the position object when there is none.
    void setPosition(const QPointF& position);
    // (0, 0) counts as no position.
    bool hasPosition() const;

    QVector2D getDirection() const;
    void setDirection(const QVector2D& direction);
    bool hasDirection() const;

private:
    QString name_;
    QSharedPointer<CorvenaPosition> position_;
    QVector2D direction_;
};
