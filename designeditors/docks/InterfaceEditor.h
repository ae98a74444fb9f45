#pragma once

#include <QList>
#include <QSharedPointer>
#include <QStackedWidget>

class ActiveInterface;
class ConnectionEndpoint;
class Design;
class EditableTableView;
class HierInterface;
class IEditProvider;
class InterfacePortMapModel;
class LibraryInterface;
class PropertyValueEditor;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QUndoCommand;
class VLNVDisplayer;

// The dock that shows the interface selected in a design: a bus interface with its port maps and
// exclusions, a COM or an API interface. Each field edit is an undo command of the design.
class InterfaceEditor : public QStackedWidget
{
    Q_OBJECT

public:
    InterfaceEditor(QWidget* parent, LibraryInterface* library);

    void setInterface(ConnectionEndpoint* endpoint, QSharedPointer<Design> design,
        QSharedPointer<IEditProvider> editProvider, bool locked);

public slots:
    void refresh();
    void clear();

signals:
    void contentChanged();

private slots:
    void onInterfaceNameChanged(const QString& newName);
    void onInterfaceModeChanged(const QString& newMode);
    void onDescriptionChanged();
    void onDependencyDirectionChanged(const QString& newDir);
    void onComDirectionChanged(const QString& newDir);
    void onComTransferTypeChanged(const QString& newTransferType);
    void onComPropertyValuesChanged();
    void onPortExclusionChanged();

    void onModeIndexChanged(int index);
    void onDependencyDirectionIndexChanged(int index);
    void onComDirectionIndexChanged(int index);
    void onTransferTypeIndexChanged(int index);

private:
    enum Page
    {
        BUS_PAGE = 0,
        COM_PAGE,
        API_PAGE,
        EMPTY_PAGE
    };

    QWidget* createBusPage();
    QWidget* createComPage();
    QWidget* createApiPage();

    void showBusInterface();
    void showComInterface();
    void showApiInterface();
    void setNameAndDescription(QLineEdit* nameEdit, QPlainTextEdit* descriptionEdit);
    void setEditable(bool editable);

    void pushCommand(QUndoCommand* command);

    QList<QSharedPointer<ActiveInterface>> getActiveInterfaces() const;
    QList<QSharedPointer<HierInterface>> getReferencingInterfaces() const;

    LibraryInterface* library_;

    VLNVDisplayer* busTypeDisplay_;
    VLNVDisplayer* abstractionTypeDisplay_;
    QLineEdit* busNameEdit_;
    QComboBox* modeSelector_;
    QPlainTextEdit* busDescriptionEdit_;
    EditableTableView* portMapView_;
    InterfacePortMapModel* portMapModel_;

    VLNVDisplayer* comTypeDisplay_;
    QLineEdit* comNameEdit_;
    QComboBox* transferTypeSelector_;
    QComboBox* comDirectionSelector_;
    QPlainTextEdit* comDescriptionEdit_;
    PropertyValueEditor* propertyValueEditor_;

    VLNVDisplayer* apiTypeDisplay_;
    QLineEdit* apiNameEdit_;
    QComboBox* dependencyDirectionSelector_;
    QPlainTextEdit* apiDescriptionEdit_;

    // Not owned.
    ConnectionEndpoint* endpoint_ = nullptr;
    QSharedPointer<Design> design_;
    QSharedPointer<IEditProvider> editProvider_;
    bool locked_ = true;
};
