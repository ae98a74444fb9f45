#pragma once

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

class AdHocEnabled;
class AdHocItem;

// Shows or hides the item of one port of an instance or of the top component as an ad hoc
// endpoint, and stores the visibility in the source.
class AdHocVisibilityChangeCommand : public QUndoCommand
{
public:
    AdHocVisibilityChangeCommand(AdHocEnabled* source, const QString& portName, bool newVisibility,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool visible);
    // Hiding a port of the design's own component takes its ad-hoc connections along.
    void createConnectionDeleteCommands();

    AdHocEnabled* source_;
    QString portName_;
    // Found or created once, so that undo and redo show the same item in the same place.
    QPointer<AdHocItem> item_;
    QPointF hiddenPosition_;
    QPointF hiddenScenePosition_;
    bool newVisibility_;
    bool oldVisibility_;
};
