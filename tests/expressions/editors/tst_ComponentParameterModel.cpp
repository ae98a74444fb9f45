/*
 * Checks the list of names, values and ids that the expression editor's completer uses as its
 * source. The tests fill a fixture with parameters, build the model over the fixture's finder and
 * read the cells back through plain model indexes. Rows are expected in name order, both after
 * construction and after a reset.
 */
#include "EditorFixture.h"

#include <expressions/editors/ComponentParameterModel.h>

#include <QSignalSpy>
#include <QtTest>

class tst_ComponentParameterModel : public QObject
{
    Q_OBJECT

private slots:
    void mended_rowsFollowNamesIgnoringCase();
    void columnsShowNameValueAndId();
    void resetReadsTheFinderAgain();
};

namespace
{
QStringList namesOf(const ComponentParameterModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        names.append(model.index(row, 0).data().toString());
    }
    return names;
}
}

void tst_ComponentParameterModel::mended_rowsFollowNamesIgnoringCase()
{
    EditorFixture fixture;
    // Added out of order and in mixed case on purpose: a case-sensitive sort would put Charlie and
    // Delta before alpha and beta.
    for (const QString& name : QStringList{"beta", "Delta", "alpha", "Charlie"})
    {
        fixture.add("uuid_" + name, name);
    }
    ComponentParameterModel model(fixture.finder);

    QCOMPARE(namesOf(model), QStringList({"alpha", "beta", "Charlie", "Delta"}));
}

void tst_ComponentParameterModel::columnsShowNameValueAndId()
{
    EditorFixture fixture;
    // The value column shows the parsed form, not the stored text: 8'hF loses its size and its
    // digit becomes lower case, giving 'hf.
    fixture.add("uuid_w", "WIDTH", "8'hF");
    ComponentParameterModel model(fixture.finder);
    model.setExpressionParser(fixture.parser);

    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("WIDTH"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("'hf"));
    QCOMPARE(model.index(0, 2).data(Qt::EditRole).toString(), QStringLiteral("uuid_w"));
    QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole), QVariant());
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.parent(model.index(0, 0)), QModelIndex());
    QCOMPARE(model.data(model.index(1, 0)), QVariant());
}

void tst_ComponentParameterModel::resetReadsTheFinderAgain()
{
    EditorFixture fixture;
    fixture.add("uuid_b", "b");
    ComponentParameterModel model(fixture.finder);
    QCOMPARE(model.rowCount(), 1);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // This parameter arrives after the model was built, so the reset has to fetch it and sort it
    // in front of b.
    fixture.add("uuid_a", "a");
    model.resetParameterModel();

    QCOMPARE(reset.size(), 1);
    QCOMPARE(namesOf(model), QStringList({"a", "b"}));
}

QTEST_MAIN(tst_ComponentParameterModel)
#include "tst_ComponentParameterModel.moc"
