#include <plugins/VerilogWriterPlugin/VerilogSyntax.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace VerilogSyntax;

class tst_VerilogSyntax : public QObject
{
    Q_OBJECT

private slots:
    void warningLineIsSeventyFiveCharacters();
    void moduleHeader_data();
    void moduleHeader();
    void userText_data();
    void userText();
    void refusedFiles_data();
    void refusedFiles();
    void missingFileIsSuccess();
    void unreadableFileNamesThePath();
    void writtenIdentifiers_data();
    void writtenIdentifiers();
    void namesWrittenAsOne();
    void blanksRemoved_data();
    void blanksRemoved();
};

void tst_VerilogSyntax::warningLineIsSeventyFiveCharacters()
{
    QCOMPARE(overwriteWarningLine.length(), 75);
}

void tst_VerilogSyntax::moduleHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");   // position of the ");" that ends the header, -1 for none

    QTest::newRow("one line") << "module m(a);" << 0 << 10;
    QTest::newRow("comment after the end counts") << "x\nmodule m(\n    input clk);  // clock\n" << 2 << 25;
    QTest::newRow("commented end does not count") << "module m(\n// note: );\n a);" << 0 << 24;
    QTest::newRow("no end") << "module m(\n a,\n b\n" << 0 << -1;
    QTest::newRow("no module still measures to the first end") << "wire a);" << -1 << 6;
    // Mended: a ");" above the module keyword would make the kept text carry the header.
    QTest::newRow("mended: end above the module ignored") << "`define F(x) f(x);\nmodule m(a);" << 19 << 29;
    // Mended: a module named after a keyword is written escaped, and its file was refused.
    QTest::newRow("mended: escaped module name") << "module \\interconnect  #(\n    parameter W = 1) ();"
        << 0 << 47;
    // Mended: only code counts; a comment or a string holds no header and no end of one, and a
    // slash of the code is no comment.
    QTest::newRow("mended: header in a comment above") << "// module foo (\nmodule m(a);" << 16 << 26;
    QTest::newRow("mended: header in a block comment") << "/* module foo (\n*/ module m(a);" << 19 << 29;
    QTest::newRow("mended: end in a block comment") << "module m(/* ); */\n a);" << 0 << 20;
    QTest::newRow("mended: division before the end") << "module m(input [8/2-1:0] a);" << 0 << 26;
    QTest::newRow("mended: a name ending in module is no header") << "fifo_module u(x);\nmodule m(a);" << 18 << 28;
}

void tst_VerilogSyntax::moduleHeader()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);

    const QPair<int, int> header = locateModuleHeader(text);
    QCOMPARE(header.first, start);
    if (end < 0)
    {
        QCOMPARE(header.second, -1);
    }
    else
    {
        QCOMPARE(header.first + header.second, end);
        QCOMPARE(text.mid(end, 2), QString(");"));
    }
}

void tst_VerilogSyntax::userText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("implementation");
    QTest::addColumn<QString>("postModule");

    const QString warning = "// " + overwriteWarningLine + "\n";
    // Mended: the text after the module lost its last line break.
    QTest::newRow("mended: after the warning line")
        << "module m(a);\n\n" + warning + "  assign a = 1;\nendmodule\n// tail\n"
        << "  assign a = 1;\n" << "// tail\n";
    QTest::newRow("hand-written file split after the header")
        << "module m(\n  input a);\nwire w;\nendmodule" << "wire w;\n" << "";
    QTest::newRow("blank post-module text is empty")
        << "module m(a);\n" + warning + "endmodule\n\n   \n\n" << "" << "";
    // Mended: the body ended inside the comment, and the next run wrote the comment's rest as code.
    QTest::newRow("mended: endmodule in a body comment stays in the body")
        << "module m(a);\n" + warning + "// no endmodule here\nwire w; /* endmodule */\nendmodule\n"
        << "// no endmodule here\nwire w; /* endmodule */\n" << "";
    // Mended: the generated header holds the description and path, which may hold the word.
    QTest::newRow("mended: endmodule above the user text ignored")
        << "// Description   : ends with endmodule\nmodule m(a);\n" + warning + "wire w;\nendmodule\n"
        << "wire w;\n" << "";
    QTest::newRow("mended: escaped module name") << "module \\interconnect ();\n" + warning + "wire w;\nendmodule\n"
        << "wire w;\n" << "";
    // Mended: the descriptions that the generator writes into comments made every later run
    // refuse the file, or took the warning text in them for the warning line.
    const QString header = "// Description   : The top module uart (with its FIFO) of the subsystem.\n"
                           "//                 " + overwriteWarningLine + "\n" + warning;
    QTest::newRow("mended: module and warning text in the header's comments")
        << header + "module m(\n    input a,    // feeds module fifo (depth 4);\n    // " + overwriteWarningLine
               + "\n    input b);\n\n" + warning + "wire w;\nendmodule\n"
        << "wire w;\n" << "";
    QTest::newRow("mended: warning text in a block comment is the user's")
        << "module m(a);\n/*\n" + warning + "*/\n" + warning + "wire w;\nendmodule\n"
        << "wire w;\n" << "";
    // Mended: after a formatter indented the module's lines, the whole body came back as the
    // user's code, generated part and old warning line included.
    QTest::newRow("mended: the warning line indented by a formatter")
        << "module m(a);\n    `define S1 (a == 1)\n\n    " + warning + "    wire w;\nendmodule\n"
        << "    wire w;\n" << "";
    QTest::newRow("mended: the warning line after a tab and before blanks")
        << "module m(a);\n\t" + warning.chopped(1) + " \t\n\twire w;\nendmodule\n" << "\twire w;\n" << "";
    QTest::newRow("a generated file without remap states needs no warning line")
        << "// This file was generated based on IP-XACT component corvena.org:ip:m:1.0\nmodule m(a);\nwire w;\n"
           "endmodule\n" << "wire w;\n" << "";
    QTest::newRow("mended: the warning text after code is the user's")
        << "module m(a);\n" + warning + "wire w; " + warning + "endmodule\n" << "wire w; " + warning << "";
    QTest::newRow("mended: the warning line after the module is no warning line")
        << "module m(a);\nwire w;\nendmodule\n" + warning << "wire w;\n" << warning;
    QTest::newRow("mended: an instance of a module whose name ends in module")
        << "module m(a);\n" + warning + "fifo_module u_fifo (.a(a));\nendmodule\n" << "fifo_module u_fifo (.a(a));\n"
        << "";
    QTest::newRow("mended: a module keyword in a string") << "module m(a);\n" + warning
               + "initial $display(\"module x (\");\nendmodule\n"
        << "initial $display(\"module x (\");\n" << "";
}

void tst_VerilogSyntax::userText()
{
    QFETCH(QString, text);
    QFETCH(QString, implementation);
    QFETCH(QString, postModule);

    QString body;
    QString after;
    QString error;
    QVERIFY2(extractUserText(text, body, after, error), qPrintable(error));
    QCOMPARE(body, implementation);
    QCOMPARE(after, postModule);
    QCOMPARE(error, QString());
}

void tst_VerilogSyntax::refusedFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("two modules") << "module a(x);\nendmodule\nmodule b(y);\nendmodule\n"
        << "There was more than one module headers in the file!";
    QTest::newRow("no module") << "wire a;\n" << "Could not find module header start from the file.";
    QTest::newRow("no header end") << "module a(\n x\nendmodule\n" << "Could not find module header end from the file!";
    QTest::newRow("no module end") << "module a(x);\nwire w;\n" << "Could not find module end from the file!";
    // Mended: the only "endmodule" stands above the user text.
    QTest::newRow("mended: endmodule only above the user text")
        << "// endmodule\nmodule a(x);\nwire w;\n" << "Could not find module end from the file!";
    // Mended: the generated defines above the removed line came back as the user's, twice.
    QTest::newRow("mended: a generated file without its warning line")
        << "// This file was generated based on IP-XACT component corvena.org:ip:m:1.0\nmodule m(a);\n"
           "    // Remap states:\n    `define S1 (a == 1)\nwire w;\nendmodule\n"
        << "The file was generated, but its warning line is missing: the generated code cannot be told from the "
           "hand-written code.";
}

void tst_VerilogSyntax::refusedFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, error);

    QString body = "unchanged";
    QString after = "unchanged";
    QString message;
    QVERIFY(!extractUserText(text, body, after, message));
    QCOMPARE(message, error);
    QCOMPARE(body, QString("unchanged"));
    QCOMPARE(after, QString("unchanged"));
}

void tst_VerilogSyntax::missingFileIsSuccess()
{
    QTemporaryDir folder;
    QString body;
    QString after;
    QString error;
    QVERIFY(readKeptText(folder.filePath("absent.v"), body, after, error));
    QVERIFY(body.isEmpty());
    QVERIFY(after.isEmpty());
    QVERIFY(error.isEmpty());
}

// A folder in place of the file cannot be read as text, also by a user who may read everything.
void tst_VerilogSyntax::unreadableFileNamesThePath()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("locked.v");
    QVERIFY(QDir().mkpath(path));

    QString body;
    QString after;
    QString error;
    QVERIFY(!readKeptText(path, body, after, error));
    QCOMPARE(error, "The output file exists, but could not open it for reading. The path: " + path
        + ": Is a directory.");
}

// Keywords of either language and other names of printable characters are escaped, with the
// blank that ends an escaped name; case counts. A name that no escaped name holds is renamed.
void tst_VerilogSyntax::writtenIdentifiers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("legal");

    QTest::newRow("plain name") << "clk" << "clk" << true;
    QTest::newRow("Verilog keyword") << "output" << "\\output " << false;
    QTest::newRow("SystemVerilog keyword") << "interconnect" << "\\interconnect " << false;
    QTest::newRow("SystemVerilog type") << "logic" << "\\logic " << false;
    QTest::newRow("keywords are lower case") << "Logic" << "Logic" << true;
    QTest::newRow("keyword inside a name") << "bit_count" << "bit_count" << true;
    QTest::newRow("mended: not an identifier at all") << "a(b)" << "\\a(b) " << false;
    QTest::newRow("mended: a blank") << "a b" << "a_b" << false;
    QTest::newRow("mended: a blank among other characters") << "a (b)" << "\\a_(b) " << false;
    QTest::newRow("mended: a line break") << "a\rb" << "a_b" << false;
    QTest::newRow("mended: a grave accent") << "a`b" << "a_b" << false;
    QTest::newRow("mended: a diacritic") << QString::fromUtf8("café") << "cafe" << false;
    QTest::newRow("mended: a letter of no Latin alphabet") << QString::fromUtf8("ж") << "U0436" << false;
    QTest::newRow("mended: beyond the basic plane") << QString::fromUtf8("a\U0001F600") << "aU1F600" << false;
    QTest::newRow("no name has no form") << "" << "" << false;
}

void tst_VerilogSyntax::writtenIdentifiers()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(bool, legal);

    QCOMPARE(identifier(name), written);
    QCOMPARE(isLegalIdentifier(name), legal);
    QCOMPARE(legalIdentifier(name) == name, legal);
}

// Tools compare an escaped name without its escape, so a renamed name may meet a plain one.
void tst_VerilogSyntax::namesWrittenAsOne()
{
    using Pairs = QList<QPair<QString, QString>>;
    QCOMPARE(sameIdentifiers({"a b", "c", "a_b", "a b"}), Pairs({{"a b", "a_b"}, {"a b", "a b"}}));
    QCOMPARE(sameIdentifiers({"reg", "q\"", "reg_", "q'"}), Pairs());
    QCOMPARE(identity("\\reg "), QString("reg"));
}

void tst_VerilogSyntax::blanksRemoved_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("expression") << "W - 1" << "W-1";
    QTest::newRow("escaped name keeps its end") << "\\type  * 2" << "\\type *2";
    QTest::newRow("mended: string literal kept") << "{\"a b\", \"c \\\" d\"}" << "{\"a b\",\"c \\\" d\"}";
    QTest::newRow("mended: a sign after an operator keeps its blank") << "1 -  -1 * ~ 2" << "1- -1* ~2";
}

void tst_VerilogSyntax::blanksRemoved()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(withoutBlanks(text), expected);
}

QTEST_GUILESS_MAIN(tst_VerilogSyntax)
#include "tst_VerilogSyntax.moc"
