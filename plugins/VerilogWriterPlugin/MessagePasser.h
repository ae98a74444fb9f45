#pragma once

#include <QObject>
#include <QString>

// Relays the messages of one generation run to whoever shows them.
class MessagePasser : public QObject
{
    Q_OBJECT

public:
    MessagePasser() = default;

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
};
