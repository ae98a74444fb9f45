/*
 * Settles which view, component instantiation and file set a generation works with. The
 * constructor indexes the three lists by name, tries the remembered names first and falls back by
 * language, after which setView and setFileSet change the choice. The instantiation follows from
 * the view, and the file set from the instantiation's references where they lead to one. The file
 * set's name is kept apart from its pointer, so a name can be chosen for a file set that does not
 * exist yet.
 */
#include "ViewChoice.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/View.h>

namespace
{
// Keyed by name; of two elements of one name the later wins.
template <typename T>
QMap<QString, QSharedPointer<T>> byName(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    // QMap sorts by key, so the loops over these maps go in name order and not in list order; a
    // null list gives an empty map.
    QMap<QString, QSharedPointer<T>> map;
    if (list)
    {
        for (const QSharedPointer<T>& element : *list)
        {
            map.insert(element->name(), element);
        }
    }
    return map;
}
}

ViewChoice::ViewChoice(const QString& language, const QString& lastViewName, const QString& lastFileSetName,
                       QSharedPointer<QList<QSharedPointer<View>>> viewList,
                       QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiationList,
                       QSharedPointer<QList<QSharedPointer<FileSet>>> fileSetList)
    : language(language), views(byName(viewList)), instantiations(byName(instantiationList)),
      fileSets(byName(fileSetList))
{
    // A name no longer among the views gives null, which lets the fallbacks below run. A
    // remembered view that is found stays chosen, whatever its instantiation's language.
    view = views.value(lastViewName);

    // Takes the first view by name whose instantiation has the wanted language, ignoring case. For
    // "Verilog" and views a (VHDL), b (verilog) and c (verilog) it stops at b.
    for (auto it = views.cbegin(); view.isNull() && it != views.cend(); ++it)
    {
        QSharedPointer<ComponentInstantiation> candidate = instantiationOf(it.value());
        if (candidate && candidate->getLanguage().compare(language, Qt::CaseInsensitive) == 0)
        {
            view = it.value();
            instantiation = candidate;
        }
    }

    // No view matches the language, so the first by name is better than none; its instantiation
    // may be missing or of another language.
    if (view.isNull() && !views.isEmpty())
    {
        view = views.first();
    }
    // Still unset when the view was remembered or came from the last fallback.
    if (view && instantiation.isNull())
    {
        instantiation = instantiationOf(view);
    }

    fileSet = fileSets.value(lastFileSetName);
    if (instantiation && !instantiation->getFileSetReferences()->isEmpty())
    {
        // A remembered file set survives only if the instantiation refers to it; with no
        // references at all it is kept unchecked. The replacement can be null, and then the search
        // below goes on.
        if (fileSet.isNull() || !instantiation->getFileSetReferences()->contains(fileSet->name()))
        {
            fileSet = firstReferencedFileSet();
        }
    }
    // A file set of the VHDL run would have the Verilog file compiled as VHDL: the output goes
    // to a file set of its own language instead, made when the files are written.
    bool onlyOtherLanguages = !fileSets.isEmpty();
    for (auto it = fileSets.cbegin(); fileSet.isNull() && it != fileSets.cend(); ++it)
    {
        if (!isOfOtherLanguage(*it.value()))
        {
            fileSet = it.value();
        }
    }
    // With no file sets at all this stays false, so the name stays empty and validate asks the
    // user for one.
    onlyOtherLanguages = onlyOtherLanguages && fileSet.isNull();
    if (fileSet)
    {
        fileSetName = fileSet->name();
    }
    else if (onlyOtherLanguages)
    {
        // Only the name is set here; the file set pointer remains null.
        fileSetName = ownFileSetName();
    }
}

QSharedPointer<View> ViewChoice::defaultViewOf(const QSharedPointer<Component>& component, const QString& language)
{
    auto flat = QSharedPointer<QList<QSharedPointer<View>>>::create();
    for (const QSharedPointer<View>& view : *component->getViews())
    {
        if (view && !view->isHierarchical())
        {
            flat->append(view);
        }
    }
    // The empty remembered names make the constructor apply its default rule. The file sets have
    // no influence on which view it picks.
    const ViewChoice choice(language, QString(), QString(), flat->isEmpty() ? component->getViews() : flat,
                            component->getComponentInstantiations(), component->getFileSets());
    return choice.getView();
}

void ViewChoice::setView(const QString& name)
{
    view = views.value(name);
    if (view.isNull())
    {
        // An unknown name drops the instantiation along with the view, but the file set and its
        // name stay as they were.
        instantiation.clear();
        return;
    }

    instantiation = instantiationOf(view);
    // When no reference leads to a suitable file set, the earlier choice is kept instead of being
    // cleared.
    if (QSharedPointer<FileSet> referenced = firstReferencedFileSet())
    {
        fileSet = referenced;
        fileSetName = referenced->name();
    }
}

bool ViewChoice::setFileSet(const QString& name)
{
    // For a new name such as "mySource" the pointer becomes null while the name is stored, so
    // validate still accepts the choice.
    fileSet = fileSets.value(name);
    fileSetName = name;
    return !fileSet.isNull();
}

bool ViewChoice::validate(QString& message) const
{
    // Tests the name and not the pointer, since the file set may not exist yet. The message is
    // written only on failure.
    if (fileSetName.isEmpty())
    {
        message = QStringLiteral("<b>Define the file set.</b>");
        return false;
    }
    return true;
}

QStringList ViewChoice::getViewNames() const
{
    return views.keys();
}

QStringList ViewChoice::getFileSetNames() const
{
    return fileSets.keys();
}

QString ViewChoice::getViewName() const
{
    return view ? view->name() : QString();
}

QString ViewChoice::getInstantiationName() const
{
    // This is the name the view refers to, which can be set even when no such instantiation exists
    // and getInstantiation returns null.
    return view ? view->getComponentInstantiationRef() : QString();
}

QString ViewChoice::getInstantiationLanguage() const
{
    return instantiation ? instantiation->getLanguage() : QString();
}

QString ViewChoice::getFileSetName() const
{
    return fileSetName;
}

QString ViewChoice::getLanguage() const
{
    return language;
}

QSharedPointer<View> ViewChoice::getView() const
{
    return view;
}

QSharedPointer<ComponentInstantiation> ViewChoice::getInstantiation() const
{
    return instantiation;
}

QSharedPointer<FileSet> ViewChoice::getFileSet() const
{
    return fileSet;
}

QSharedPointer<ComponentInstantiation> ViewChoice::instantiationOf(const QSharedPointer<View>& candidate) const
{
    // The candidate must not be null; a reference that matches no instantiation gives null.
    return instantiations.value(candidate->getComponentInstantiationRef());
}

QSharedPointer<FileSet> ViewChoice::firstReferencedFileSet() const
{
    if (instantiation.isNull())
    {
        return QSharedPointer<FileSet>();
    }
    for (const QString& reference : *instantiation->getFileSetReferences())
    {
        const QSharedPointer<FileSet> referenced = fileSets.value(reference);
        // A reference without a file set ends the search as well. With an existing "vhdlSource",
        // then an unknown "missing", then "rtl", the first is skipped, the second returns null and
        // "rtl" is not reached.
        if (referenced.isNull() || !isOfOtherLanguage(*referenced))
        {
            return referenced;
        }
    }
    return QSharedPointer<FileSet>();
}

bool ViewChoice::isOfOtherLanguage(const FileSet& candidate) const
{
    static const QString otherLanguage = QStringLiteral("vhdl");
    if (language.compare(otherLanguage, Qt::CaseInsensitive) == 0)
    {
        return false;
    }
    // The name alone is enough: "top_VHDLSource" counts as VHDL whatever files it holds.
    if (candidate.name().contains(otherLanguage, Qt::CaseInsensitive))
    {
        return true;
    }

    const QSharedPointer<QList<QSharedPointer<File>>> files = candidate.getFiles();
    if (files->isEmpty())
    {
        return false;
    }
    for (const QSharedPointer<File>& file : *files)
    {
        for (const QString& type : *file->getFileTypes())
        {
            // One type without the prefix settles it, so a set mixing "vhdlSource" and
            // "verilogSource" files remains usable. An empty set, or a file without types, does
            // not count as VHDL either.
            if (!type.startsWith(otherLanguage, Qt::CaseInsensitive))
            {
                return false;
            }
        }
        if (file->getFileTypes()->isEmpty())
        {
            return false;
        }
    }
    return true;
}

QString ViewChoice::ownFileSetName() const
{
    // Only the first letter is lowered: "Verilog" becomes "verilogSource", and with a view named
    // "rtl" the result is "rtl_verilogSource".
    const QString name = language.left(1).toLower() + language.mid(1) + QStringLiteral("Source");
    return view ? view->name() + QLatin1Char('_') + name : name;
}
