#pragma once

#include <QSharedPointer>
#include <QWidget>

class AdHocItem;
class DesignDiagram;
class IEditProvider;

// The dock that ties off the ad hoc port selected in a hardware design. It comes with the
// design diagram; until then its operations change nothing.
class AdHocEditor : public QWidget
{
    Q_OBJECT

public:
    explicit AdHocEditor(QWidget* parent);

    void setAdHocPort(AdHocItem* port, DesignDiagram* diagram, QSharedPointer<IEditProvider> editProvider);

public slots:
    void clear();

signals:
    void contentChanged();
};
