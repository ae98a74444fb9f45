#pragma once

#include <QGroupBox>
#include <QSharedPointer>
#include <QStringList>

class AddressSpace;
class ExpressionEditor;
class ExpressionParser;
class ParameterFinder;
class QLabel;
class QLineEdit;

// The "General" box of an address space's page: address unit bits, range, width, presence and
// the master interfaces bound to the space.
class AddressSpaceGeneralEditor : public QGroupBox
{
    Q_OBJECT

public:
    AddressSpaceGeneralEditor(QSharedPointer<AddressSpace> addrSpace, const QStringList& masterInterfaceBindings,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QWidget* parent = nullptr);
    ~AddressSpaceGeneralEditor() override = default;

    // Reloads every field without reporting an edit or a reference.
    void refresh(const QStringList& masterInterfaceBindings);

    QString formattedValueFor(const QString& expression) const;

signals:
    void contentChanged();
    void graphicsChanged();
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void assignNewAddressUnitBits(const QString& newAddressUnitBits);

private slots:
    void onAddrUnitChanged();
    void onWidthChanged();
    void onRangeChanged();
    void onIsPresentChanged();

private:
    ExpressionEditor* createExpressionEditor(QSharedPointer<ParameterFinder> parameterFinder);
    // Takes the editor's expression, shows its value as tool tip, and reports the edit.
    QString commitExpression(ExpressionEditor* editor);

    QSharedPointer<AddressSpace> addressSpace_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QLineEdit* addrUnitEditor_;
    ExpressionEditor* rangeEditor_;
    ExpressionEditor* widthEditor_;
    ExpressionEditor* isPresentEditor_;
    QLabel* masterInterfaceLabel_;
};
