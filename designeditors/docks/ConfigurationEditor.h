#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class DesignConfiguration;
class DesignWidget;
class LibraryInterface;
class QComboBox;
class QPushButton;
class QTableWidget;

// The dock of a design's configurations. The buttons and the selector follow the lock of the
// attached design tab; adding, removing and choosing configurations come with the diagram.
class ConfigurationEditor : public QWidget
{
    Q_OBJECT

public:
    ConfigurationEditor(LibraryInterface* library, QWidget* parent);

    // Attaches the dock to a design tab.
    void setConfiguration(DesignWidget* designWidget);
    // Detaches the dock and disables it.
    void clear();

public slots:
    void onRefresh();
    // Add while unlocked, remove while two or more configurations exist, the active views while
    // unlocked and a configuration is shown: none is shown yet.
    void setLocked(bool locked);

signals:
    void contentChanged();
    void configurationChanged(const QString& newConfigName);
    void designConfigurationChanged(QSharedPointer<DesignConfiguration> newConfiguration);

private:
    LibraryInterface* library_;
    QPointer<DesignWidget> designWidget_;
    QPushButton* addNewButton_;
    QPushButton* removeButton_;
    QComboBox* configurationSelector_;
    QTableWidget* activeViewEditor_;
};
