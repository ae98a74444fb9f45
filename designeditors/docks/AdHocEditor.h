#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class AdHocConnection;
class AdHocItem;
class ComponentParameterFinder;
class ComponentParameterModel;
class DesignDiagram;
class ExpressionEditor;
class ExpressionFormatter;
class ExpressionParser;
class IEditProvider;
class QLabel;

// The dock that ties off the ad hoc port selected in a hardware design: a value, "default" for
// the port's own default value, or "open". Every change is an undo command of the design.
class AdHocEditor : public QWidget
{
    Q_OBJECT

public:
    explicit AdHocEditor(QWidget* parent);

    void setAdHocPort(AdHocItem* port, DesignDiagram* diagram, QSharedPointer<IEditProvider> editProvider);

public slots:
    // Hides the fields and forgets the port, so nothing reads it once its tab is closed.
    void clear();

signals:
    void contentChanged();

private slots:
    void onTiedValueChanged();

private:
    void forgetPort();
    void showFields(bool show);
    // The tie-off text shown: none when the port may not be tied off.
    QString shownTieOff(const QString& instanceName) const;
    void showTieOff(const QString& value);

    QString instanceName() const;
    QString parseTieOffValue(const QString& value) const;
    QString formatValue(const QString& expression) const;
    QSharedPointer<AdHocConnection> findTieOffConnection(const QString& instanceName) const;
    QString getCurrentTieOff(const QString& instanceName) const;
    void updateToolTip(const QString& value);
    void createTieOffCommand(const QString& newValue);

    QSharedPointer<ComponentParameterFinder> finder_;
    QSharedPointer<ExpressionParser> parser_;
    QSharedPointer<ExpressionFormatter> formatter_;
    QLabel* nameLabel_;
    QLabel* directionLabel_;
    QLabel* leftBoundLabel_;
    QLabel* rightBoundLabel_;
    ExpressionEditor* tieOffEditor_;
    ComponentParameterModel* parameterModel_;
    QPointer<AdHocItem> port_;
    QPointer<DesignDiagram> diagram_;
    QSharedPointer<IEditProvider> editProvider_;
};
