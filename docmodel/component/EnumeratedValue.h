/*
 * Declares a named value whose usage may be left unstated. The value is text, not a number, and
 * the static functions convert usages for reading and writing XML.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QString>

// A named value of a field, with the accesses in which the name applies.
class DOCMODEL_EXPORT EnumeratedValue : public NameGroup, public Extendable
{
public:
    enum EnumeratedUsage
    {
        READ = 0,
        WRITE,
        READ_WRITE,
        // The state of a new value: no usage has been stated, which is different from READ_WRITE.
        USAGE_UNSET
    };

    // Not explicit, so a QString can convert implicitly to a value of that name.
    EnumeratedValue(const QString& name = QString(), const QString& value = QString());
    EnumeratedValue(const EnumeratedValue& other);
    EnumeratedValue& operator=(const EnumeratedValue& other);
    virtual ~EnumeratedValue();

    EnumeratedUsage getUsage() const;
    void setUsage(EnumeratedUsage usage);

    QString getValue() const;
    void setValue(const QString& value);

    static EnumeratedUsage str2Usage(const QString& text, EnumeratedUsage defaultUsage);
    static QString usage2Str(EnumeratedUsage usage);

private:
    EnumeratedUsage usage_ = USAGE_UNSET;
    QString value_;
};
