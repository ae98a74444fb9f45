/*
 * Builds a read-only form of labels from one plug-in's answers, once, in the constructor; later
 * changes in the plug-in do not reach the labels.
 */
#include "PluginInfoWidget.h"

#include "IPlugin.h"

#include <QFormLayout>
#include <QLabel>

PluginInfoWidget::PluginInfoWidget(IPlugin* plugin, QWidget* parent) : QWidget(parent)
{
    setupLayout(plugin);
}

void PluginInfoWidget::setupLayout(IPlugin* plugin)
{
    QFormLayout* layout = new QFormLayout(this);
    if (!plugin)
    {
        // A null plug-in leaves an empty form instead of being dereferenced by the rows below.
        return;
    }
    layout->addRow(tr("Name:"), new QLabel(plugin->getName(), this));
    layout->addRow(tr("Version:"), new QLabel(plugin->getVersion(), this));
    layout->addRow(tr("Vendor:"), new QLabel(plugin->getVendor(), this));
    layout->addRow(tr("Licensed to:"), new QLabel(plugin->getLicenceHolder(), this));
    layout->addRow(tr("License:"), new QLabel(plugin->getLicence(), this));
    QLabel* description = new QLabel(plugin->getDescription(), this);
    // Wrapping keeps a long description from forcing the widget as wide as its text.
    description->setWordWrap(true);
    layout->addRow(tr("Description:"), description);
}
