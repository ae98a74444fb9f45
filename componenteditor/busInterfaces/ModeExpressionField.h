#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class ExpressionEditor;
class ExpressionParser;
class ParameterFinder;
class QWidget;

// An expression field of a mode page: the editor completing parameter names, its value shown as
// tool tip, and the release of the references it holds when the mode is left.
class ModeExpressionField : public QObject
{
    Q_OBJECT

public:
    ModeExpressionField(QSharedPointer<ParameterFinder> finder, QSharedPointer<ExpressionParser> parser,
        QWidget* parent);
    ~ModeExpressionField() override = default;

    ExpressionEditor* editor() const;

    // Shows the expression without reporting an edit.
    void show(const QString& expression);
    // The expression as typed, the word under the cursor taken in.
    QString commit();
    void updateTooltip();

    // Lowers the count of every parameter the expressions refer to, once per reference.
    void releaseReferences(const QStringList& expressions);

    // Every parameter id in the expressions, once per reference, ids ascending.
    static QStringList referencesIn(QSharedPointer<ParameterFinder> finder, const QStringList& expressions);

    static QString labelText(const QString& name);

signals:
    void decreaseReferences(const QString& id);

private:
    QSharedPointer<ParameterFinder> finder_;
    QSharedPointer<ExpressionParser> parser_;
    ExpressionEditor* editor_;
};
