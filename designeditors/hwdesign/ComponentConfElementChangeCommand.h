#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class ComponentInstance;
class ViewConfiguration;

// The configurable element values of an instance and of its view configuration changed. Undo
// restores exactly the old values; redo keeps an element the new values lack unless they are
// fewer than the elements.
class ComponentConfElementChangeCommand : public QUndoCommand
{
public:
    ComponentConfElementChangeCommand(QSharedPointer<ComponentInstance> instance,
        QSharedPointer<ViewConfiguration> viewConfiguration, const QMap<QString, QString>& newInstanceValues,
        const QMap<QString, QString>& newViewValues);

    void undo() override;
    void redo() override;

private:
    QSharedPointer<ComponentInstance> instance_;
    QSharedPointer<ViewConfiguration> viewConfiguration_;
    QMap<QString, QString> oldInstanceValues_;
    QMap<QString, QString> newInstanceValues_;
    QMap<QString, QString> oldViewValues_;
    QMap<QString, QString> newViewValues_;
};
