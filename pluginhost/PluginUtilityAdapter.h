#pragma once

#include "IPluginUtility.h"

#include <QObject>

// Hands a running generator the library, the parent widget and the version, and turns its
// reports into signals for the message console.
class PluginUtilityAdapter : public QObject, public IPluginUtility
{
    Q_OBJECT

public:
    PluginUtilityAdapter(LibraryInterface* library, QWidget* parentWidget, const QString& version);

    void printError(const QString& message) override;
    void printInfo(const QString& message) override;
    LibraryInterface* getLibraryInterface() override;
    QWidget* getParentWidget() override;
    QString getProgramVersion() override;

signals:
    void errorMessage(const QString& message);
    void infoMessage(const QString& message);

private:
    LibraryInterface* library_;
    QWidget* parentWidget_;
    QString version_;
};
