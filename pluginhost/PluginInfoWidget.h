#pragma once

#include <QWidget>

class IPlugin;

// Describes one plug-in: name, version, vendor, licence holder, licence and description.
class PluginInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PluginInfoWidget(IPlugin* plugin, QWidget* parent = nullptr);

private:
    void setupLayout(IPlugin* plugin);
};
