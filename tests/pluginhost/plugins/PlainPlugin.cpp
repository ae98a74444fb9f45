// A plug-in of the tests of none of the three kinds: it answers the plug-in interface alone.
#include "QuietPlugin.h"

#include <QObject>

class PlainPlugin : public QObject, public QuietPlugin<IPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0" FILE "TestPlugin.json")
    Q_INTERFACES(IPlugin)

public:
    QString getName() const override { return QStringLiteral("Plain Plugin"); }
};

#include "PlainPlugin.moc"
