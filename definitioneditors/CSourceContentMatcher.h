#pragma once

#include <common/ITextContentMatcher.h>

#include <QIcon>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

class ApiDefinition;
class ApiFunction;
class ApiFunctionParameter;
class ComInterface;
class Component;

// Completes C text from the API definitions of a component: the names of their functions and
// data types, and inside a call to one of those functions the values of the component's COM
// interfaces that fit the parameter being typed, with the function's signature as a hint.
class CSourceContentMatcher : public ITextContentMatcher
{
public:
    enum MatchKind
    {
        NO_MATCH = 0,
        CALL_ARGUMENTS = 1,
        IDENTIFIERS = 2
    };

    CSourceContentMatcher();

    void setComponent(QSharedPointer<const Component> component);
    void addApiDefinition(QSharedPointer<const ApiDefinition> apiDefinition);

    bool canComplete(const QString& text) override;
    bool fillCompletions(const QString& text, QListWidget& list, int& startIndex, QString& toolTipText,
        int& toolTipIndex) override;

    // The arguments of a call closed by a comma, from the text after its opening parenthesis.
    static QStringList splitArguments(const QString& argumentText);

private:
    // Null list and hint pointers only tell the kind.
    MatchKind matchContent(const QString& text, QListWidget* list, int& startIndex, QString* hintText,
        int* hintIndex);
    int matchIdentifiers(const QString& text, QListWidget* list, int& startIndex, bool& exact);
    int matchCallArguments(const QString& text, QListWidget* list, int& startIndex, QString* hintText,
        int* hintIndex);
    QSharedPointer<const ApiFunction> findFunction(const QString& name) const;
    int addArgumentCandidates(const ApiFunction& function, const QStringList& arguments, const QString& typed,
        QListWidget* list);
    QString argumentValue(const ComInterface& comInterface, const ApiFunctionParameter& parameter) const;
    void addUniqueItem(QListWidget& list, const QString& text, const QIcon& icon);

    QIcon functionIcon_;
    QIcon dataTypeIcon_;
    QIcon argumentIcon_;
    QSharedPointer<const Component> component_;
    QList<QSharedPointer<const ApiDefinition>> apiDefinitions_;
    MatchKind lastKind_ = NO_MATCH;
    // The texts the list being filled holds, so that each is offered once.
    QSet<QString> listed_;
};
