// A Qt plug-in of some other program: it answers none of Corvena's plug-in interfaces.
#include <QObject>

class OtherPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.OtherProgram.Extension/1.0" FILE "TestPlugin.json")
};

#include "OtherPlugin.moc"
