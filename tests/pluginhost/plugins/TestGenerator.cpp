// A generator plug-in of the tests; name and version come from the build. It takes every
// component, keeps what it was last asked in its property "lastCheck", and reports what a run
// received through printInfo (through printError when built with REPORT_AS_ERROR). A run marks
// the component it got, so a test sees whether that was a private copy. Built with
// UNRESOLVED_SYMBOL, its name calls a function that no library defines.
#include <pluginhost/IGeneratorPlugin.h>
#include <pluginhost/IPluginUtility.h>

#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QObject>

#ifdef UNRESOLVED_SYMBOL
// Defined nowhere: the module links, as modules may, and fails only where the symbol is bound.
Q_DECL_IMPORT void corvenaTestSymbolDefinedNowhere();
#endif

namespace
{
template <typename Model>
QString vlnvText(const QSharedPointer<Model>& model)
{
    return model ? model->getVlnv().toString() : QStringLiteral("null");
}

template <typename C, typename D, typename F>
QString received(const QSharedPointer<C>& component, const QSharedPointer<D>& design,
    const QSharedPointer<F>& configuration)
{
    return QStringLiteral("component %1, design %2, configuration %3")
        .arg(vlnvText(component), vlnvText(design), vlnvText(configuration));
}
}

class TestGenerator : public QObject, public IGeneratorPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0" FILE "TestPlugin.json")
    Q_INTERFACES(IPlugin IGeneratorPlugin)
    Q_PROPERTY(QString lastCheck READ lastCheck)

public:
    QString getName() const override
    {
#ifdef UNRESOLVED_SYMBOL
        corvenaTestSymbolDefinedNowhere();
#endif
        return QStringLiteral(PLUGIN_NAME);
    }
    QString getVersion() const override { return QStringLiteral(PLUGIN_VERSION); }
    QString getDescription() const override { return QStringLiteral("Generates nothing."); }
    QString getVendor() const override { return QStringLiteral("Corvena tests"); }
    QString getLicence() const override { return QStringLiteral("Test licence"); }
    QString getLicenceHolder() const override { return QStringLiteral("Everyone"); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<ExternalProgramRequirement> getProgramRequirements() override { return {}; }
    QIcon getIcon() const override { return QIcon(); }

    bool checkGeneratorSupport(QSharedPointer<Component const> component, QSharedPointer<Design const> design,
        QSharedPointer<DesignConfiguration const> configuration) const override
    {
        lastCheck_ = received(component, design, configuration);
        return !component.isNull();
    }

    void runGenerator(IPluginUtility* utility, QSharedPointer<Component> component, QSharedPointer<Design> design,
        QSharedPointer<DesignConfiguration> configuration) override
    {
        const QString report = getName() + QLatin1Char(' ') + getVersion() + QStringLiteral(" received ") +
            received(component, design, configuration);
#ifdef REPORT_AS_ERROR
        utility->printError(report);
#else
        utility->printInfo(report);
#endif
        if (component)
        {
            component->setDescription(QStringLiteral("Touched by ") + getName());
        }
    }

    QString lastCheck() const { return lastCheck_; }

private:
    mutable QString lastCheck_;
};

#include "TestGenerator.moc"
