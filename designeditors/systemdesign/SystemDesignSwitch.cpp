#include "SystemDesignSwitch.h"

#include "SystemDocumentNames.h"

#include <common/UserDialogs.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QCoreApplication>

namespace
{
QString tr(const char* text)
{
    return QCoreApplication::translate("SystemDesignSwitch", text);
}
}

SystemDesignSwitch::SystemDesignSwitch(LibraryInterface* library, DesignWidget* tab, QWidget* parent)
    : library_(library), tab_(tab), parent_(parent)
{
}

QString SystemDesignSwitch::proposeViewName(const QSharedPointer<Component>& hwComponent,
    const QStringList& suggestions)
{
    if (suggestions.isEmpty())
    {
        return QString();
    }
    const QString base = suggestions.first();
    QString proposal = base;
    for (int number = 2; hwComponent->findSystemView(proposal); ++number)
    {
        proposal = base + QString::number(number);
    }
    return proposal;
}

QList<QSharedPointer<SystemView>> SystemDesignSwitch::withoutView(const QList<QSharedPointer<SystemView>>& views,
    const QString& name)
{
    QList<QSharedPointer<SystemView>> remaining = views;
    for (int i = 0; i < remaining.size(); ++i)
    {
        if (remaining.at(i)->name() == name)
        {
            remaining.removeAt(i);
            break;
        }
    }
    return remaining;
}

bool SystemDesignSwitch::switchTo(const Target& target)
{
    if (!target.copy && !requireSystemView())
    {
        return false;
    }
    if (!saveTabFirst())
    {
        return false;
    }

    auto newView = QSharedPointer<SystemView>::create(target.systemViewName);
    newView->setHWViewRef(target.hwViewRef);

    library_->beginSave();
    bool written = true;
    if (target.copy)
    {
        VLNV reference;
        written = writeDesignCopy(target.copyVLNV, target.directory, false, reference);
        newView->setHierarchyRef(reference);
    }
    else
    {
        newView->setHierarchyRef(openSystemView()->getHierarchyRef());
    }
    // The new mapping is stored before the old one goes, so that a failed write loses neither.
    written = written && addView(target.hwComponent, newView);
    if (written && !target.copy)
    {
        written = removeOpenSystemView();
    }
    library_->endSave();
    if (!written)
    {
        return false;
    }

    reopen(target.hwComponent->getVlnv(), newView->name());
    return true;
}

bool SystemDesignSwitch::addView(const QSharedPointer<Component>& component, const QSharedPointer<SystemView>& view)
{
    const QList<QSharedPointer<SystemView>> views = component->getSystemViews();
    component->setSystemViews(views + QList<QSharedPointer<SystemView>>{view});
    if (!write(component))
    {
        component->setSystemViews(views);
        return false;
    }
    return true;
}

bool SystemDesignSwitch::removeOpenSystemView()
{
    const QSharedPointer<Component> component = tab_->getEditedComponent();
    const QList<QSharedPointer<SystemView>> views = component->getSystemViews();
    component->setSystemViews(withoutView(views, tab_->getOpenViewName()));
    if (!write(component))
    {
        component->setSystemViews(views);
        return false;
    }
    return true;
}

QSharedPointer<SystemView> SystemDesignSwitch::openSystemView() const
{
    const QSharedPointer<Component> component = tab_->getEditedComponent();
    return component ? component->findSystemView(tab_->getOpenViewName()) : QSharedPointer<SystemView>();
}

bool SystemDesignSwitch::requireSystemView()
{
    if (openSystemView())
    {
        return true;
    }
    const QSharedPointer<Component> component = tab_->getEditedComponent();
    UserDialogs::warning(parent_, QCoreApplication::applicationName(),
        tr("The component %1 has no system view named '%2'; its mapping cannot be changed.")
            .arg(component ? component->getVlnv().toString() : QString(), tab_->getOpenViewName()));
    return false;
}

bool SystemDesignSwitch::saveTabFirst()
{
    if (!tab_->isModified())
    {
        return true;
    }
    const auto answer = UserDialogs::question(parent_, tr("Save changes to file?"),
        tr("Would you like to save the changes you have made to the file?"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes);
    return answer != QMessageBox::Yes || tab_->save();
}

bool SystemDesignSwitch::writeDesignCopy(const VLNV& vlnv, const QString& directory, bool withoutHW,
    VLNV& reference)
{
    const QSharedPointer<Design> design = tab_->getDiagram() ? tab_->getDiagram()->getDesign() : nullptr;
    if (!design)
    {
        UserDialogs::warning(parent_, QCoreApplication::applicationName(), tr("The tab holds no system design to copy."));
        return false;
    }
    const VLNV designVLNV = SystemDocumentNames::designVLNV(vlnv);
    const VLNV configurationVLNV = SystemDocumentNames::configurationVLNV(vlnv);

    // A copy carries the new name, so the tab's own design keeps its identity should a write fail.
    auto designCopy = QSharedPointer<Design>::create(*design);
    designCopy->setVlnv(designVLNV);
    if (withoutHW)
    {
        designCopy->setComponentInstances(QSharedPointer<Design::InstanceList>::create());
        QList<QSharedPointer<SWInstance>> swInstances = designCopy->getSWInstances();
        for (const QSharedPointer<SWInstance>& instance : swInstances)
        {
            instance->setMapping(QString());
        }
        designCopy->setSWInstances(swInstances);
    }
    if (!write(designCopy, directory))
    {
        return false;
    }

    // Without a configuration the system view points at the design itself.
    const QSharedPointer<DesignConfiguration> configuration = tab_->getDiagram()->getDesignConfiguration();
    reference = designVLNV;
    if (configuration)
    {
        auto configurationCopy = QSharedPointer<DesignConfiguration>::create(*configuration);
        configurationCopy->setVlnv(configurationVLNV);
        configurationCopy->setDesignRef(designVLNV);
        if (!write(configurationCopy, directory))
        {
            return false;
        }
        reference = configurationVLNV;
    }
    return true;
}

bool SystemDesignSwitch::write(const QSharedPointer<Document>& document, const QString& directory)
{
    const bool written =
        directory.isEmpty() ? library_->writeModelToFile(document) : library_->writeModelToFile(directory, document);
    if (!written)
    {
        UserDialogs::critical(parent_, QCoreApplication::applicationName(),
            tr("%1 could not be written to the library; the operation was stopped.")
                .arg(document->getVlnv().toString()));
    }
    return written;
}

void SystemDesignSwitch::reopen(const VLNV& componentVLNV, const QString& viewName)
{
    tab_->setDesign(componentVLNV, viewName);
    tab_->setProtection(false);
    tab_->refresh();
}
