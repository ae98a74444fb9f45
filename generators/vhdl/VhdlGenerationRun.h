#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

class Component;
class ExpressionParser;
class LibraryInterface;
class VhdlGenerationQuestions;

// The editors' road to a VHDL file: ask for the file, generate it, and on consent record it in
// the component and write the component back through the library.
class VhdlGenerationRun : public QObject
{
    Q_OBJECT

public:
    VhdlGenerationRun(QSharedPointer<ExpressionParser> parser, LibraryInterface* library,
        VhdlGenerationQuestions* questions, QObject* parent = nullptr);

    // True when the component was recorded and written back.
    bool run(QSharedPointer<Component> component, const QString& viewName);

signals:
    void noticeMessage(QString noticeMessage);
    void errorMessage(QString errorMessage);

private:
    QSharedPointer<ExpressionParser> parser_;
    LibraryInterface* library_;
    VhdlGenerationQuestions* questions_;
};
