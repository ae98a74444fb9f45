#include "VhdlUserCode.h"

#include <QIODevice>
#include <QTextStream>

namespace
{
const QString DECLARATIONS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##");
const QString DECLARATIONS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_END##");
const QString ASSIGNMENTS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##");
const QString ASSIGNMENTS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END##");

void writeUserBlock(QTextStream& stream, const QString& begin, const QString& code, const QString& end)
{
    stream << "  -- You can write vhdl code after this tag and it is saved through the generator.\n";
    stream << "  " << begin << "\n";
    stream << code;
    stream << "  " << end << "\n";
    stream << "  -- Do not write your code after this tag.\n\n";
}
}

const char* VhdlUserCode::fileEncoding()
{
    return "ISO 8859-1";
}

bool VhdlUserCode::read(QIODevice& file)
{
    declarations_.clear();
    assignments_.clear();
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec(fileEncoding());
    bool inDeclarations = false;
    bool inAssignments = false;
    QString line;
    while (stream.readLineInto(&line))
    {
        const QString trimmed = line.trimmed();
        if (trimmed == DECLARATIONS_BEGIN)
        {
            inDeclarations = true;
        }
        else if (trimmed == DECLARATIONS_END)
        {
            inDeclarations = false;
        }
        else if (trimmed == ASSIGNMENTS_BEGIN)
        {
            inAssignments = true;
        }
        else if (trimmed == ASSIGNMENTS_END)
        {
            inAssignments = false;
        }
        else if (inDeclarations)
        {
            declarations_ += line + QLatin1Char('\n');
        }
        else if (inAssignments)
        {
            assignments_ += line + QLatin1Char('\n');
        }
    }
    file.close();
    return true;
}

QString VhdlUserCode::declarations() const
{
    return declarations_;
}

QString VhdlUserCode::assignments() const
{
    return assignments_;
}

void VhdlUserCode::writeDeclarations(QTextStream& stream, const QString& code)
{
    writeUserBlock(stream, DECLARATIONS_BEGIN, code, DECLARATIONS_END);
}

void VhdlUserCode::writeAssignments(QTextStream& stream, const QString& code)
{
    writeUserBlock(stream, ASSIGNMENTS_BEGIN, code, ASSIGNMENTS_END);
}
