#pragma once

#include "AdHocBoundsModel.h"

#include <QWidget>

class BusInterface;
class Component;
class DesignDiagram;
class GraphicsConnection;
class LibraryInterface;
class PortMap;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTableWidget;
class VLNV;
class VLNVDisplayer;
class ExpressionParser;

// The dock that shows the connection selected in a design: what it joins, its name and
// description, the physical ports a bus connection pairs, or the bounds of ad-hoc wiring.
class ConnectionEditor : public QWidget
{
    Q_OBJECT

public:
    ConnectionEditor(LibraryInterface* library, QWidget* parent);

public slots:
    void setConnection(GraphicsConnection* connection, DesignDiagram* diagram);
    void clear();
    void refresh();

private slots:
    void onNameOrDescriptionChanged();

private:
    void connectEdits();
    void disconnectEdits();
    void showType(const VLNV& abstraction);
    void fillPortTable(const VLNV& abstraction);
    void addPortRow(const PortMap& map1, const PortMap& map2, bool valid,
        const QSharedPointer<Component>& component1, const QSharedPointer<Component>& component2,
        const ExpressionParser& parser);

    VLNVDisplayer* typeDisplay_;
    VLNVDisplayer* abstractionDisplay_;
    QLabel* connectedLabel_;
    QLabel* interfacesLabel_;
    QGroupBox* separator_;
    QLabel* nameLabel_;
    QLineEdit* nameEdit_;
    QLabel* descriptionLabel_;
    QPlainTextEdit* descriptionEdit_;
    QLabel* portsLabel_;
    QTableWidget* portTable_;
    // Not owned.
    GraphicsConnection* connection_ = nullptr;
    DesignDiagram* diagram_ = nullptr;
    LibraryInterface* library_;
    QTableView* boundsTable_;
    AdHocBoundsModel boundsModel_;
};
