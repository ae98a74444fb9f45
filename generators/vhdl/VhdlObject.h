#pragma once

#include <QString>

class QTextStream;

// A piece of the structural VHDL file that writes its own fragment.
class VhdlObject
{
public:
    VhdlObject(const QString& name = QString(), const QString& description = QString());
    virtual ~VhdlObject();

    virtual void write(QTextStream& stream) const = 0;

    virtual QString getName() const;
    virtual void setName(const QString& name);
    virtual QString getDescription() const;
    virtual void setDescription(const QString& description);

    // The name by the legal-name rule of VHDL identifiers, or the name given in its place.
    virtual QString getVhdlLegalName() const;

    // The name the file writes in place of the legal name, where that is taken in its region;
    // empty for the legal name.
    void setVhdlName(const QString& vhdlName);
    bool isRenamed() const;

private:
    QString name_;
    QString vhdlName_;
    QString description_;
};
