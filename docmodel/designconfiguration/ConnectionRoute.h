#pragma once

#include <docmodel/common/VendorExtension.h>

#include <QList>
#include <QPointF>
#include <QString>

// The drawn route of one connection of a design diagram.
class DOCMODEL_EXPORT ConnectionRoute : public VendorExtension
{
public:
    explicit ConnectionRoute(const QString& name);
    ConnectionRoute& operator=(const ConnectionRoute& other) = delete;
    ~ConnectionRoute() override;

    ConnectionRoute* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    QString name() const;
    void setName(const QString& name);
    bool isOffpage() const;
    void setOffpage(bool offpage);

    QList<QPointF> getRoute() const;
    void setRoute(const QList<QPointF>& route);
    void addPoint(const QPointF& point);

private:
    ConnectionRoute(const ConnectionRoute& other) = default;

    QString name_;
    bool offpage_ = false;
    QList<QPointF> route_;
};
