/*
 * Serves a generator from values fixed at construction and forwards its reports as signals, which
 * reach whatever is connected at that moment. The library and parent widget are passed through as
 * plain pointers, not owned here.
 */
#include "PluginUtilityAdapter.h"

PluginUtilityAdapter::PluginUtilityAdapter(LibraryInterface* library, QWidget* parentWidget, const QString& version)
    : library_(library), parentWidget_(parentWidget), version_(version)
{
}

void PluginUtilityAdapter::printError(const QString& message)
{
    emit errorMessage(message);
}

void PluginUtilityAdapter::printInfo(const QString& message)
{
    emit infoMessage(message);
}

LibraryInterface* PluginUtilityAdapter::getLibraryInterface()
{
    return library_;
}

QWidget* PluginUtilityAdapter::getParentWidget()
{
    return parentWidget_;
}

QString PluginUtilityAdapter::getProgramVersion()
{
    return version_;
}
