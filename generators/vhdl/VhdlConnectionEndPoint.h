#pragma once

#include <QString>

// One end of a connection in the signal table: an instance port, or a range of it.
class VhdlConnectionEndPoint
{
public:
    VhdlConnectionEndPoint(const QString& instanceName, const QString& portName, const QString& signalLeft,
        const QString& signalRight, const QString& portLeft, const QString& portRight);
    VhdlConnectionEndPoint(const VhdlConnectionEndPoint& other) = default;
    VhdlConnectionEndPoint& operator=(const VhdlConnectionEndPoint& other) = default;
    virtual ~VhdlConnectionEndPoint();

    // Instance and port names are compared simplified and without regard to case on both sides,
    // then the port bounds as texts; the signal bounds take no part.
    bool operator<(const VhdlConnectionEndPoint& other) const;

    QString instanceName() const;
    QString portName() const;
    QString signalLeft() const;
    QString signalRight() const;
    QString portLeft() const;
    QString portRight() const;

private:
    QString instanceName_;
    QString portName_;
    QString signalLeft_;
    QString signalRight_;
    QString portLeft_;
    QString portRight_;
};
