/*
 * Fills a two-column tree with a document hierarchy and saves copies of the checked items under
 * new VLNVs. createItem builds the rows, with the present VLNV in column 0 and the proposed one in
 * column 1. saveItem walks the same tree: it loads a copy, points its references at each checked
 * child's new VLNV, saves that child, and saves the parent last. Configurations get no filled row;
 * they are copied while the component that refers to them is updated. path_ holds the documents
 * now being saved, and written_ maps each target to its source.
 */
#include "HierarchicalSaveBuildStrategy.h"

#include "SaveAsItem.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryFileName.h>

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>

namespace
{
using Redirected = HierarchicalSaveBuildStrategy::Redirected;

const QString SEPARATOR = QStringLiteral(":");

// The decimal text of the number plus one, of any length.
QString incremented(const QString& digits)
{
    QString number = digits;
    // Leading zeros go first, but one digit always stays: "09" becomes "9" and then "10", and
    // "000" becomes "0" and then "1".
    while (number.size() > 1 && number.at(0) == QLatin1Char('0'))
    {
        number.remove(0, 1);
    }
    int position = number.size() - 1;
    // Carries from the right: each 9 turns to 0 until a smaller digit takes the one. "129" gives
    // "130"; "99" runs off the front and gets a 1 prepended, giving "100". Working on text, it
    // cannot overflow.
    while (position >= 0 && number.at(position) == QLatin1Char('9'))
    {
        number[position] = QLatin1Char('0');
        --position;
    }
    if (position < 0)
    {
        number.prepend(QLatin1Char('1'));
    }
    else
    {
        number[position] = QChar(number.at(position).unicode() + 1);
    }
    return number;
}

// True for exactly three separators with something other than blanks in each part: "v:l:n:1"
// passes, "v:l::1" and "v:l:n" do not.
bool isFourPartName(const QString& name)
{
    const QStringList parts = name.split(SEPARATOR);
    if (parts.size() != 4)
    {
        return false;
    }
    for (const QString& part : parts)
    {
        if (part.trimmed().isEmpty())
        {
            return false;
        }
    }
    return true;
}

// A part that cannot stand as one folder below the save root that the library scan reads.
bool isUnsafeFolderName(const QString& part)
{
    return part.isEmpty() || !LibraryFileName::problem(part).isEmpty();
}

// Changes what a reference names and keeps the values it gives.
void redirect(ConfigurableVLNVReference& reference, const VLNV& target, Redirected& redirected)
{
    // The reference is remembered by address, because its new value may equal another child's old
    // VLNV. With children 1.0 to 1.1 and 1.1 to 1.2, a reference to 1.0 becomes 1.1 and would move
    // on to 1.2 when the second child is handled.
    redirected.insert(&reference);
    reference.setVendor(target.getVendor());
    reference.setLibrary(target.getLibrary());
    reference.setName(target.getName());
    reference.setVersion(target.getVersion());
}

// Derives the configuration's name from the design's: v:l:top:1.1 gives v:l:topcfg:1.1.
VLNV configurationVLNVFor(const VLNV& designVLNV)
{
    return VLNV(VLNV::DESIGNCONFIGURATION, designVLNV.getVendor(), designVLNV.getLibrary(),
        designVLNV.getName() + QStringLiteral("cfg"), designVLNV.getVersion());
}

// The check box sits in column 1. A null item counts as unchecked, and so does the blank item from
// createItem, which never gets a check state.
bool isChecked(const QTreeWidgetItem* item)
{
    return item && item->checkState(1) == Qt::Checked;
}
}

HierarchicalSaveBuildStrategy::HierarchicalSaveBuildStrategy(QObject* parent, LibraryInterface* library)
    : QObject(parent), library_(library)
{
}

void HierarchicalSaveBuildStrategy::setSaveMode(SaveMode mode)
{
    saveMode_ = mode;
}

// Used by the modes that write below one chosen folder; CURRENT ignores it.
void HierarchicalSaveBuildStrategy::setSavePath(const QString& path)
{
    savePath_ = path;
}

QTreeWidgetItem* HierarchicalSaveBuildStrategy::createItem(QObject* node)
{
    if (node && node->property("VLNVType").toString() != QLatin1String("DesignConfiguration"))
    {
        QTreeWidgetItem* item = createSaveAsItem(node);
        addChildItems(node, item);
        return item;
    }
    // A null node or a configuration yields a blank item without a check state, which saveItem
    // passes over.
    return new QTreeWidgetItem();
}

QTreeWidgetItem* HierarchicalSaveBuildStrategy::createSaveAsItem(QObject* node) const
{
    auto item = new SaveAsItem();
    const QString name = node->objectName();
    if (isFourPartName(name))
    {
        item->setText(0, name);
        setItemIcon(node, item);
        item->setText(1, nextFreeVLNV(name));
    }
    else
    {
        // A node without a full four-part name still gets a row, so the user sees that something
        // is missing.
        markNotFound(item);
    }
    item->setCheckState(1, Qt::Checked);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    return item;
}

void HierarchicalSaveBuildStrategy::setItemIcon(QObject* node, QTreeWidgetItem* item) const
{
    const QString type = node->property("VLNVType").toString();
    const QString implementation = node->property("implementation").toString();
    QString icon;
    // Components are sorted out first because they too can have the implementation "HW", which
    // would otherwise give them a design's icon. Whatever is neither HW nor System falls back to a
    // software icon.
    if (type == QLatin1String("Component"))
    {
        icon = implementation == QLatin1String("HW") ? QStringLiteral(":/icons/common/graphics/hw-component.png")
                                                     : QStringLiteral(":/icons/common/graphics/sw-component24x24.png");
    }
    else if (implementation == QLatin1String("HW"))
    {
        icon = QStringLiteral(":/icons/common/graphics/hw-design.png");
    }
    else if (implementation == QLatin1String("System"))
    {
        icon = QStringLiteral(":/icons/common/graphics/system-design.png");
    }
    else
    {
        icon = QStringLiteral(":/icons/common/graphics/sw-design24x24.png");
    }
    item->setIcon(0, QIcon(icon));
}

void HierarchicalSaveBuildStrategy::markNotFound(QTreeWidgetItem* item) const
{
    item->setText(0, tr("Item not found"));
    item->setIcon(0, QIcon(QStringLiteral(":/icons/common/graphics/exclamation.png")));
    // Four empty parts keep the column in VLNV form but name nothing. The text in column 0 is not
    // a VLNV either, so saveItem does not find the row in the library.
    item->setText(1, QStringLiteral(":::"));
}

QString HierarchicalSaveBuildStrategy::nextFreeVLNV(const QString& text) const
{
    static const QRegularExpression trailingDigits(QStringLiteral("\\d+$"));

    QString result = text;
    QRegularExpressionMatch match = trailingDigits.match(result);
    if (!match.hasMatch())
    {
        result.append(QStringLiteral("_1"));
        match = trailingDigits.match(result);
    }
    while (match.hasMatch() && library_->contains(VLNV(VLNV::COMPONENT, result, SEPARATOR)))
    {
        result.replace(match.capturedStart(), match.capturedLength(), incremented(match.captured()));
        // Matched again because the number can grow, as from 9 to 10, and the old positions would
        // then cover only part of it.
        match = trailingDigits.match(result);
    }
    return result;
}

void HierarchicalSaveBuildStrategy::addChildItems(QObject* node, QTreeWidgetItem* item)
{
    for (QObject* child : node->children())
    {
        if (child->property("VLNVType").toString() == QLatin1String("DesignConfiguration"))
        {
            // The configuration is skipped and its designs hang directly below the component, so
            // the tree alternates between components and designs without a level between them.
            for (QObject* design : child->children())
            {
                item->addChild(createItem(design));
            }
        }
        else if (isUniqueChildName(item, child->objectName()))
        {
            // A design may instantiate one component many times; one row stands for all of these,
            // and updateDesignReferences redirects every instance from it.
            item->addChild(createItem(child));
        }
    }
}

bool HierarchicalSaveBuildStrategy::isUniqueChildName(QTreeWidgetItem* item, const QString& name) const
{
    for (int i = 0; i < item->childCount(); ++i)
    {
        if (item->child(i)->text(0) == name)
        {
            return false;
        }
    }
    return true;
}

VLNV HierarchicalSaveBuildStrategy::oldVLNVOf(QTreeWidgetItem* item) const
{
    // Lookups ignore the type, but only a known one makes the identifier valid to ask with.
    VLNV vlnv(VLNV::COMPONENT, item->text(0), SEPARATOR);
    vlnv.setType(library_->getDocumentType(vlnv));
    return vlnv;
}

VLNV HierarchicalSaveBuildStrategy::newVLNVOf(QTreeWidgetItem* item, VLNV::IPXactType type) const
{
    return VLNV(type, item->text(1), SEPARATOR);
}

void HierarchicalSaveBuildStrategy::saveItem(QTreeWidgetItem* item)
{
    if (!isChecked(item))
    {
        return;
    }
    // An empty path_ marks the outermost call, so the record of written targets starts afresh
    // there and is shared by the nested calls.
    if (path_.isEmpty())
    {
        written_.clear();
    }

    const VLNV oldVLNV = oldVLNVOf(item);
    const VLNV newVLNV = newVLNVOf(item, oldVLNV.getType());
    if (!library_->contains(oldVLNV))
    {
        return;
    }

    // A document met again below itself is written by its outer item, which holds its children.
    if (path_.contains(oldVLNV))
    {
        // Still reported, although nothing is written here, so that a listener counting items gets
        // its signal for this row.
        emit itemSaved();
        return;
    }

    // A listed document that cannot be read counts as not found.
    const QSharedPointer<Document> copy = library_->getModel(oldVLNV);
    if (!copy)
    {
        return;
    }
    // The model is changed in place from here on, which relies on getModel handing out a copy and
    // not the library's own object.
    copy->setVlnv(newVLNV);

    // Pushed only after the early returns above, so that each append has its removeLast.
    path_.append(oldVLNV);
    // One set per copy: it remembers which of this document's references have been redirected
    // while its children are handled in turn.
    Redirected redirected;
    for (int i = 0; i < item->childCount(); ++i)
    {
        QTreeWidgetItem* child = item->child(i);
        // An unchecked child is neither saved nor redirected, so the copy goes on referring to the
        // original.
        if (isChecked(child))
        {
            updateReferences(copy, child, redirected);
            saveItem(child);
        }
    }
    path_.removeLast();

    saveDocument(oldVLNV, copy);
}

void HierarchicalSaveBuildStrategy::updateReferences(QSharedPointer<Document> parent, QTreeWidgetItem* childItem,
    Redirected& redirected)
{
    const VLNV oldVLNV = oldVLNVOf(childItem);
    const VLNV newVLNV = newVLNVOf(childItem, oldVLNV.getType());
    // A child that cannot be saved under an invalid VLNV stays referred to as it is.
    if (!newVLNV.isValid())
    {
        return;
    }

    if (const auto component = parent.dynamicCast<Component>())
    {
        updateComponentReferences(component, oldVLNV, newVLNV, redirected);
    }
    else if (const auto design = parent.dynamicCast<Design>())
    {
        updateDesignReferences(design, oldVLNV, newVLNV, redirected);
    }
}

// A component can reach a design through a view's configuration, through a view's direct design
// reference, or through a system view. All three are tried for each child, and those that do not
// lead to the old VLNV are left alone.
void HierarchicalSaveBuildStrategy::updateComponentReferences(QSharedPointer<Component> component,
    const VLNV& oldVLNV, const VLNV& newVLNV, Redirected& redirected)
{
    for (const QSharedPointer<View>& view : *component->getViews())
    {
        if (view && view->isHierarchical())
        {
            updateConfigurationReference(component, view->getDesignConfigurationInstantiationRef(), oldVLNV,
                newVLNV, redirected);
            updateDesignReference(component, view->getDesignInstantiationRef(), oldVLNV, newVLNV, redirected);
        }
    }
    updateSystemViews(component, oldVLNV, newVLNV, redirected);
}

void HierarchicalSaveBuildStrategy::updateConfigurationReference(QSharedPointer<Component> component,
    const QString& instantiationName, const VLNV& oldVLNV, const VLNV& newVLNV, Redirected& redirected)
{
    for (const QSharedPointer<DesignConfigurationInstantiation>& instantiation :
        *component->getDesignConfigurationInstantiations())
    {
        if (!instantiation || instantiation->name() != instantiationName)
        {
            continue;
        }

        const QSharedPointer<ConfigurableVLNVReference> reference =
            instantiation->getDesignConfigurationReference();
        // Two views can name the same instantiation; the second finds the reference redirected
        // already and leaves it.
        if (reference && !redirected.contains(reference.data()))
        {
            // Copied by value, since redirect overwrites the reference and saveDocument still
            // needs the configuration's old VLNV to find its folder.
            const VLNV former = *reference;
            const QSharedPointer<Document> copy = copyOfConfiguration(former, oldVLNV, newVLNV);
            if (copy)
            {
                redirect(*reference, copy->getVlnv(), redirected);
                saveDocument(former, copy);
            }
        }
        return;
    }
}

void HierarchicalSaveBuildStrategy::updateDesignReference(QSharedPointer<Component> component,
    const QString& instantiationName, const VLNV& oldVLNV, const VLNV& newVLNV, Redirected& redirected)
{
    for (const QSharedPointer<DesignInstantiation>& instantiation : *component->getDesignInstantiations())
    {
        if (!instantiation || instantiation->name() != instantiationName)
        {
            continue;
        }

        const QSharedPointer<ConfigurableVLNVReference> reference = instantiation->getDesignReference();
        if (reference && *reference == oldVLNV && !redirected.contains(reference.data()))
        {
            redirect(*reference, newVLNV, redirected);
        }
        return;
    }
}

void HierarchicalSaveBuildStrategy::updateSystemViews(QSharedPointer<Component> component, const VLNV& oldVLNV,
    const VLNV& newVLNV, Redirected& redirected)
{
    for (const QSharedPointer<SystemView>& view : component->getSystemViews())
    {
        if (redirected.contains(view.data()))
        {
            continue;
        }
        const VLNV former = view->getHierarchyRef();
        if (former == oldVLNV)
        {
            // The reference keeps its former type; only the four name parts come from the new
            // VLNV.
            VLNV target = newVLNV;
            target.setType(former.getType());
            view->setHierarchyRef(target);
            redirected.insert(view.data());
            continue;
        }

        // A reference that is not the design itself may be a configuration leading to it. That
        // configuration is copied and saved, and the view then refers to the copy.
        const QSharedPointer<Document> copy = copyOfConfiguration(former, oldVLNV, newVLNV);
        if (copy)
        {
            view->setHierarchyRef(copy->getVlnv());
            redirected.insert(view.data());
            saveDocument(former, copy);
        }
    }
}

// Gives a renamed configuration that refers to the new design, or null when the VLNV is not in the
// library, is no configuration, or leads to another design. The caller must save the result.
QSharedPointer<Document> HierarchicalSaveBuildStrategy::copyOfConfiguration(const VLNV& configurationVLNV,
    const VLNV& oldVLNV, const VLNV& newVLNV)
{
    if (!library_->contains(configurationVLNV))
    {
        return QSharedPointer<Document>();
    }
    const auto configuration = library_->getModel(configurationVLNV).dynamicCast<DesignConfiguration>();
    if (!configuration || !(configuration->getDesignRef() == oldVLNV))
    {
        return QSharedPointer<Document>();
    }

    configuration->setVlnv(configurationVLNVFor(newVLNV));
    VLNV designVLNV = newVLNV;
    designVLNV.setType(VLNV::DESIGN);
    configuration->setDesignRef(designVLNV);
    return configuration;
}

void HierarchicalSaveBuildStrategy::updateDesignReferences(QSharedPointer<Design> design, const VLNV& oldVLNV,
    const VLNV& newVLNV, Redirected& redirected)
{
    // A list of its own, so that appending the software instances does not add them to the
    // design's component instances.
    QList<QSharedPointer<ComponentInstance>> instances = *design->getComponentInstances();
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        instances.append(instance);
    }

    // No early exit after a hit: several instances can refer to the same component, and each has
    // to follow it.
    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        const QSharedPointer<ConfigurableVLNVReference> reference =
            instance ? instance->getComponentRef() : QSharedPointer<ConfigurableVLNVReference>();
        if (reference && *reference == oldVLNV && !redirected.contains(reference.data()))
        {
            redirect(*reference, newVLNV, redirected);
        }
    }
}

// Writes a document at most once per target and never over one the library holds. A target taken
// from another source is reported; one written from the same source, present in the library or
// invalid is passed over silently. Two items both renamed to v:l:x:2 thus give one file and one
// error message.
void HierarchicalSaveBuildStrategy::saveDocument(const VLNV& source, QSharedPointer<Document> document)
{
    const VLNV vlnv = document->getVlnv();
    // Looked up before the library is asked, so a clash between two sources is reported even when
    // the library already knows the new document.
    const auto earlier = written_.constFind(vlnv);
    if (earlier != written_.constEnd() && !(earlier.value() == source))
    {
        emit errorMessage(tr("%1 was saved already from %2; the copy of %3 was not saved over it.")
            .arg(vlnv.toString(SEPARATOR), earlier.value().toString(SEPARATOR), source.toString(SEPARATOR)));
    }
    else if (vlnv.isValid() && !library_->contains(vlnv) && earlier == written_.constEnd())
    {
        written_.insert(vlnv, source);
        const QString directory = directoryFor(source, vlnv);
        if (!directory.isEmpty())
        {
            library_->writeModelToFile(directory, document);
        }
    }
    // Sent on every path, so it says that the document has been dealt with, not that a file was
    // written.
    emit itemSaved();
}

QString HierarchicalSaveBuildStrategy::directoryFor(const VLNV& source, const VLNV& vlnv)
{
    if (saveMode_ == CURRENT)
    {
        // The source's path is asked for, because the new VLNV has no file yet; the copy lands
        // beside its original.
        const QString sourcePath = library_->getPath(source);
        if (sourcePath.isEmpty())
        {
            emit errorMessage(tr("The folder of %1 is not known; %2 was not saved.")
                .arg(source.toString(SEPARATOR), vlnv.toString(SEPARATOR)));
            return QString();
        }
        return QFileInfo(sourcePath).absolutePath();
    }

    if (savePath_.isEmpty())
    {
        emit errorMessage(tr("No folder was chosen; %1 was not saved.").arg(vlnv.toString(SEPARATOR)));
        return QString();
    }
    if (saveMode_ == SINGLE_DIRECTORY)
    {
        return savePath_;
    }

    // For the remaining mode each VLNV part becomes a folder: v:l:top:1.1 below /work goes to
    // /work/v/l/top/1.1. The parts are checked only here because the other modes build no folders
    // from them.
    const QStringList parts{vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()};
    for (const QString& part : parts)
    {
        if (isUnsafeFolderName(part))
        {
            emit errorMessage(tr("The VLNV %1 cannot name folders below %2; the document was not saved.")
                .arg(vlnv.toString(SEPARATOR), savePath_));
            return QString();
        }
    }
    return savePath_ + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}
