#pragma once

// A small set of parameters covering the kinds a parameter table tells apart: a plain integer,
// a bit vector array that refers to it, values through a choice and an invalid value.

#include "EditorFixture.h"

#include <docmodel/common/Choice.h>
#include <docmodel/common/Enumeration.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <expressions/editors/ParametersModel.h>

struct ParameterTableFixture : EditorFixture
{
    QSharedPointer<QList<QSharedPointer<Choice>>> choices{new QList<QSharedPointer<Choice>>()};
    QSharedPointer<ParameterValidator2014> validator{new ParameterValidator2014(parser, choices)};

    ParameterTableFixture()
    {
        QSharedPointer<Parameter> width = add("uuid_w", "WIDTH", "8");
        width->setType("int");
        width->setMinimumValue("1");
        width->setMaximumValue("16");
        width->setDescription("First line\nsecond line");

        QSharedPointer<Parameter> bits = add("uuid_v", "bits", "uuid_w*2");
        bits->setType("bit");
        bits->setDescription("One line");
        bits->setVectorLeft("uuid_w-1");
        bits->setVectorRight("0");
        bits->setAttribute("corvena:arrayLeft", "0");
        bits->setAttribute("corvena:arrayRight", "3");
        bits->increaseUsageCount();
        bits->increaseUsageCount();

        add("uuid_m", "mode", "1")->setChoiceRef("modes");
        add("uuid_ms", "modes", "{1,0}")->setChoiceRef("modes");
        add("uuid_t", "typeless", "foo");

        QSharedPointer<Choice> modes(new Choice());
        modes->setName("modes");
        QSharedPointer<Enumeration> one(new Enumeration());
        one->setValue("1");
        one->setText("ONE");
        QSharedPointer<Enumeration> zero(new Enumeration());
        zero->setValue("0");
        modes->enumerations()->append(one);
        modes->enumerations()->append(zero);
        choices->append(modes);
    }

    int rowOf(const QString& name) const
    {
        for (int row = 0; row < parameters->size(); ++row)
        {
            if (parameters->at(row)->name() == name)
            {
                return row;
            }
        }
        return -1;
    }
};
