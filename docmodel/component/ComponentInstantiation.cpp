/*
 * Keeps the language, naming, parameter, file builder and file set data of one component
 * instantiation. The lists are held by shared pointer and handed out live, so a caller that
 * changes a fetched list changes this object. Copying and assignment both end in copyLists(),
 * which gives the target separate contents. Content found inside file set references is stored
 * beside the reference list and looked up by text and occurrence.
 */
#include "ComponentInstantiation.h"

#include "ListCopy.h"

ComponentInstantiation::ComponentInstantiation(const QString& name, const QString& displayName,
                                               const QString& description) :
    NameGroup(name, displayName, description),
    Extendable()
{
}

ComponentInstantiation::ComponentInstantiation(const ComponentInstantiation& other) :
    NameGroup(other),
    Extendable(other),
    isVirtual_(other.isVirtual_),
    isVirtualStated_(other.isVirtualStated_),
    language_(other.language_),
    languageStrict_(other.languageStrict_),
    languageStrictStated_(other.languageStrictStated_),
    libraryName_(other.libraryName_),
    packageName_(other.packageName_),
    moduleName_(other.moduleName_),
    architectureName_(other.architectureName_),
    configurationName_(other.configurationName_),
    fileSetRefContent_(other.fileSetRefContent_)
{
    // The list pointers are left out of the initialiser list on purpose of separation: their
    // defaults in the class create fresh lists, which are filled here, so the copy does not share
    // lists with other.
    copyLists(other);
}

ComponentInstantiation& ComponentInstantiation::operator=(const ComponentInstantiation& other)
{
    // With other being this object, copyLists() would use each list as its own source and target.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isVirtual_ = other.isVirtual_;
        isVirtualStated_ = other.isVirtualStated_;
        language_ = other.language_;
        languageStrict_ = other.languageStrict_;
        languageStrictStated_ = other.languageStrictStated_;
        libraryName_ = other.libraryName_;
        packageName_ = other.packageName_;
        moduleName_ = other.moduleName_;
        architectureName_ = other.architectureName_;
        configurationName_ = other.configurationName_;
        fileSetRefContent_ = other.fileSetRefContent_;
        copyLists(other);
    }
    return *this;
}

// Needs the target's lists to exist already, which the member defaults ensure. The file set
// references are plain strings, so assigning the list contents is enough, while the lists of
// shared pointers go through ListCopy.
void ComponentInstantiation::copyLists(const ComponentInstantiation& other)
{
    ListCopy::replaceWithCopies(other.moduleParameters_, moduleParameters_);
    ListCopy::replaceWithCopies(other.defaultFileBuilders_, defaultFileBuilders_);
    ListCopy::replaceWithCopies(other.parameters_, parameters_);
    *fileSetReferences_ = *other.fileSetReferences_;
}

bool ComponentInstantiation::isVirtual() const
{
    return isVirtual_;
}

void ComponentInstantiation::setVirtual(bool isVirtual)
{
    // Leaves isVirtualStated_ alone: whether the flag was stated is set separately through
    // setVirtualStated().
    isVirtual_ = isVirtual;
}

QString ComponentInstantiation::getLanguage() const
{
    return language_;
}

void ComponentInstantiation::setLanguage(const QString& language)
{
    language_ = language;
}

bool ComponentInstantiation::isLanguageStrict() const
{
    return languageStrict_;
}

void ComponentInstantiation::setLanguageStrictness(bool strict)
{
    // Likewise independent of languageStrictStated_, so setting the value does not mark it as
    // stated.
    languageStrict_ = strict;
}

QString ComponentInstantiation::getLibraryName() const
{
    return libraryName_;
}

void ComponentInstantiation::setLibraryName(const QString& name)
{
    libraryName_ = name;
}

QString ComponentInstantiation::getPackageName() const
{
    return packageName_;
}

void ComponentInstantiation::setPackageName(const QString& name)
{
    packageName_ = name;
}

QString ComponentInstantiation::getModuleName() const
{
    return moduleName_;
}

void ComponentInstantiation::setModuleName(const QString& name)
{
    moduleName_ = name;
}

QString ComponentInstantiation::getArchitectureName() const
{
    return architectureName_;
}

void ComponentInstantiation::setArchitectureName(const QString& name)
{
    architectureName_ = name;
}

QString ComponentInstantiation::getConfigurationName() const
{
    return configurationName_;
}

void ComponentInstantiation::setConfigurationName(const QString& name)
{
    configurationName_ = name;
}

QSharedPointer<QList<QSharedPointer<ModuleParameter>>> ComponentInstantiation::getModuleParameters() const
{
    return moduleParameters_;
}

void ComponentInstantiation::setModuleParameters(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> parameters)
{
    // A list fetched earlier through the getter is emptied here, so a caller that still needs its
    // items must copy them first.
    ListCopy::emptyAndReplace(moduleParameters_, parameters);
}

QSharedPointer<QList<QSharedPointer<FileBuilder>>> ComponentInstantiation::getDefaultFileBuilders() const
{
    return defaultFileBuilders_;
}

void ComponentInstantiation::setDefaultFileBuilders(QSharedPointer<QList<QSharedPointer<FileBuilder>>> builders)
{
    ListCopy::emptyAndReplace(defaultFileBuilders_, builders);
}

QSharedPointer<QStringList> ComponentInstantiation::getFileSetReferences() const
{
    return fileSetReferences_;
}

void ComponentInstantiation::setFileSetReferences(QSharedPointer<QStringList> references)
{
    // Null is turned into a new empty list, which keeps the pointer usable for the getter's
    // callers and for copyLists(), which dereferences it. A non-null list is shared with the
    // caller, and the list held before is let go without being emptied.
    fileSetReferences_ = references ? references : QSharedPointer<QStringList>::create();
}

QSharedPointer<QList<QSharedPointer<Parameter>>> ComponentInstantiation::getParameters() const
{
    return parameters_;
}

void ComponentInstantiation::setParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters)
{
    ListCopy::emptyAndReplace(parameters_, parameters);
}

void ComponentInstantiation::retainFileSetRefContent(const QString& reference,
                                                     const RetainedElements& content)
{
    // Entries are added even if the text is already present, because repeated references are told
    // apart by their order. The calls must therefore follow the order of the references.
    fileSetRefContent_.append(qMakePair(reference, content));
}

RetainedElements ComponentInstantiation::getFileSetRefContent(const QString& reference, int occurrence) const
{
    for (const auto& entry : fileSetRefContent_)
    {
        // The occurrence counts from 0 and goes down only on a matching text, because the && skips
        // the decrement otherwise. With entries a, b, a and a request for a with occurrence 1, the
        // first a lowers it to 0, b is passed over, and the second a is returned.
        if (entry.first == reference && occurrence-- == 0)
            return entry.second;
    }
    // Reached when the text is unknown or has fewer entries than asked for; the caller gets an
    // empty object and no error.
    return RetainedElements();
}

bool ComponentInstantiation::isLanguageStrictnessStated() const { return languageStrictStated_; }

void ComponentInstantiation::setLanguageStrictnessStated(bool stated) { languageStrictStated_ = stated; }

bool ComponentInstantiation::isVirtualStated() const { return isVirtualStated_; }

void ComponentInstantiation::setVirtualStated(bool stated) { isVirtualStated_ = stated; }
