#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QStringList>

class ConnectionEndpoint;

// Draws a component as a box with its name and its interface names in the component's fill.
// The design editors' own items take its place once they exist.
class ComponentBoxItem : public QGraphicsObject
{
    Q_OBJECT

public:
    ComponentBoxItem(const QString& name, const QStringList& interfaceNames, const QColor& fill,
        QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString name() const;
    QStringList interfaceNames() const;
    QColor fill() const;

signals:
    void endpointMoved(ConnectionEndpoint* endpoint);

private:
    QString name_;
    QStringList interfaceNames_;
    QColor fill_;
};
