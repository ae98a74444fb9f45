#pragma once

#include <QObject>
#include <QString>

// Turns the reference signals of the editor pages into changes of the parameters' usage counts.
class ReferenceCounter : public QObject
{
    Q_OBJECT

public:
    ReferenceCounter() = default;
    ~ReferenceCounter() override = default;

public slots:
    virtual void increaseReferenceCount(const QString& id) = 0;
    virtual void decreaseReferenceCount(const QString& id) = 0;
};
