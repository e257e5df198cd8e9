/*
 * Runs the table import and the exchange-rate import on altered copies of a backup, then checks
 * what the clerk is told and what the year's files hold. The fixture fills a year, copies its
 * tables into a backup, and then adds rows to the year so that the two differ. Changed cases go
 * through source_with(), which makes a fresh copy and runs a Python change on it, and then through
 * a screen that the clerk drives. A refused import must leave the year's files byte for byte as
 * they were, while an accepted one is judged by the records read back.
 */
#include "inventory/utilities/screens/calendar_screens.h"
#include "inventory/utilities/screens/table_import_screen.h"
#include "tests/inventory/utilities/year_end_test.h"

#include <sys/resource.h>

namespace {

/// Helpers for the changes that turn a backup of the year into what another program, a damaged disk or a
/// hand with a hex editor leaves: run in the source folder.
constexpr auto helpers = R"(
import sys, os, struct, dbf
os.chdir(sys.argv[1])
def read(name, offset, form):
    with open(name, 'rb') as f:
        f.seek(offset)
        return struct.unpack(form, f.read(struct.calcsize(form)))[0]
def patch(name, offset, raw):
    with open(name, 'r+b') as f:
        f.seek(offset)
        f.write(raw)
def recount(name, by):
    patch(name, 4, struct.pack('<I', read(name, 4, '<I') + by))
def field_at(name, field):
    with open(name, 'rb') as f:
        header = f.read(read(name, 8, '<H'))
    at, offset = 32, 1
    while header[at] != 0x0D:
        if header[at:at + 11].split(b'\0')[0].decode().upper() == field.upper(): return offset
        offset, at = offset + header[at + 16], at + 32
def put(name, record, field, raw):
    first, length = read(name, 8, '<H'), read(name, 10, '<H')
    patch(name, first + (record - 1) * length + field_at(name, field), raw)
def remove_memos():
    for name in os.listdir('.'):
        if name.upper() in ('IN_ITEMS.FPT', 'IN_ITEMS.DBT'): os.remove(name)
def empty(name):
    patch(name, 4, struct.pack('<I', 0))
    with open(name, 'r+b') as f:
        f.truncate(read(name, 8, '<H'))
        f.seek(0, 2)
        f.write(b'\x1a')
def items(fields, *rows, page='cp850', mark=None, kind='vfp'):
    """Items of category 1 in place of the backup's, and no documents that would contradict them."""
    os.remove('IN_ITEMS.DBF')
    remove_memos()
    made = dbf.Table('IN_ITEMS.DBF', fields + '; no_cate N(3,0)', dbf_type=kind, codepage=page).open(dbf.READ_WRITE)
    for row in rows: made.append(row + (1,))
    made.close()
    if mark is not None: patch('IN_ITEMS.DBF', 29, bytes([mark]))
    for name in ('IN_TRANS.DBF', 'IN_GLOSA.DBF'): empty(name)
def rates(*rows):
    os.remove('CN_TC.DBF')
    made = dbf.Table('CN_TC.DBF', 'fecha D; tc N(8,5)', dbf_type='vfp').open(dbf.READ_WRITE)
    for row in rows: made.append(row)
    made.close()
def dbase_iv_memo(text):
    """The memo file of dBase IV, whose blocks tell their length."""
    remove_memos()
    with open('IN_ITEMS.DBT', 'wb') as f:
        f.write(struct.pack('<I', 2) + bytes(16) + struct.pack('<H', 512) + bytes(490))
        f.write(b'\xff\xff\x08\x00' + struct.pack('<I', 8 + len(text)) + text)
    put('IN_ITEMS.DBF', 1, 'nom_prod', b'%10d' % 1)
    patch('IN_ITEMS.DBF', 0, b'\x8b')
def claimed_memo(block, length, block_bytes=64, size=None):
    remove_memos()
    with open('IN_ITEMS.FPT', 'wb') as f:
        f.write(struct.pack('>I', 16) + b'\0\0' + struct.pack('>H', block_bytes) + bytes(504))
        f.seek(block * block_bytes)
        f.write(struct.pack('>II', 1, length))
        f.truncate(size or block * block_bytes + 8 + length)
    put('IN_ITEMS.DBF', 1, 'nom_prod', struct.pack('<I', block))
)";

/// A backup of a year that has traded, taken apart in every way that issue reports found.
class OutsideFiles : public YearEndTest {
protected:
    // The balances follow from the lines: CEM enters 25 for 1631.25, and FE enters 55 and leaves
    // 15, which gives the 40 its item holds. A number changed here needs the matching change in
    // the other table, or the untouched backup would be refused as contradicting itself.
    OutsideFiles() {
        add<IN_CATE>({{1, "CONSTRUCCIÓN"}});
        add<IN_ITEMS>({{.cod_prod = "CEM",
                        .nom_prod = "CEMENTO",
                        .no_cate = 1,
                        .cantidad = 25,
                        .importe_bs = 1631.25_d},
                       {.cod_prod = "FE", .nom_prod = "FIERRO", .no_cate = 1, .cantidad = 40}});
        const Date march{2016, 3, 1};
        // The lines below belong to these documents by e_s and no_orden together. Both documents
        // have no_orden 1 and differ in e_s, so the case that writes 1 into the second one's e_s
        // turns it into a duplicate of the first.
        add<IN_GLOSA>({{.e_s = e_s_entry, .no_orden = 1, .no_corre = 1, .fecha = march},
                       {.e_s = 2, .no_orden = 1, .no_corre = 2, .fecha = march}});
        add<IN_TRANS>(
            {{.cod_prod = "CEM",
              .cantidad = 25,
              .importe_bs = 1631.25_d,
              .e_s = e_s_entry,
              .no_orden = 1,
              .no_corre = 1,
              .fecha = march},
             {.cod_prod = "FE",
              .cantidad = 55,
              .e_s = e_s_entry,
              .no_orden = 1,
              .no_corre = 1,
              .fecha = march},
             {.cod_prod = "FE", .cantidad = 15, .e_s = 2, .no_orden = 1, .no_corre = 2, .fecha = march}});
        // One order is enough: a case raises its number to 9999999999, the largest that ten digits
        // can hold, which leaves no number for the next order.
        add<IN_GLOSA_POC>({{.no_oc = 3}});
        // Two rates are needed, because one case writes the first one's date, 30/12/2016, over the
        // second's so that a date occurs twice.
        add<CN_TC>({{{2016, 12, 30}, 6.96_d}, {{2016, 12, 31}, 6.97_d}});
        let_go();
        QDir().mkpath(backup);
        // Tables and indexes alone are copied, so the backup has no memo file. Cases that need one
        // write it into their own copy with the helpers.
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.DBF", "*.CDX"}, QDir::Files))
            QFile::copy(file.filePath(), backup + '/' + file.fileName());
        // What the year's own work leaves before the import, which a refusal must not change.
        add<CN_TC>({{{2016, 3, 1}, 6.9_d}});
        // ANTIGUO is missing from the backup, so a list of items without it after an import shows
        // that the items were replaced and not added to.
        add<IN_ITEMS>({{.cod_prod = "ANTIGUO"}});
        let_go();
    }

    /// The backup, changed by `change`, in a folder of its own.
    QString source_with(const QString& change) {
        // The counter gives each copy a folder of its own. QFile::copy() does not overwrite, so a
        // folder used twice would keep the previous case's change. The same number names the
        // photographs, and it is already the current one when an import method runs, since its
        // source argument is made first.
        const QString source = drive.filePath(QString("RESPALDO%1").arg(++sources_));
        QDir().mkpath(source);
        for (const QFileInfo& file : QDir(backup).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), source + '/' + file.fileName());
        // The helpers and the change run as one script. The helpers first move into the folder
        // given as argument, so the bare file names in a change mean this copy and the backup
        // stays as it was. With an empty change the script only defines functions and alters
        // nothing.
        python(QString(helpers) + change, {source});
        return source;
    }

    // Maps each file name to its bytes, so comparing two results shows a file that was added,
    // removed or altered. Folders inside the year's folder are not entered.
    std::map<QString, QByteArray> every_file() const {
        std::map<QString, QByteArray> files;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            files[file.fileName()] = read_file(file.filePath());
        return files;
    }

    /// What *Importa Datos* tells the clerk. `before` is taken once the screen is open.
    QString import_tables_from(const QString& source, std::map<QString, QByteArray>* before = nullptr) {
        open(table_import_screen());
        // Taken after opening, so that whatever the opening itself writes does not count as a
        // change made by the import.
        if (before) *before = every_file();
        clerk.fill("txtrutae_", source + '/');
        clerk.click("Command3");
        clerk.photograph(QString("in_ddos_told_%1").arg(sources_));
        QString told = clerk.take_message();
        // If the screen is still up after the message, it has to be left here, because the tests
        // with a table of cases open it again for the next one.
        if (clerk.window() == "in_ddos") clerk.click("Command1");
        return told;
    }

    // Works like import_tables_from(), but this screen asks for confirmation before it starts, and
    // the question must be answered before there is a result to take. It returns one message only;
    // an import that leaves rates out shows two, and its test drives the screen itself.
    QString import_rates_from(const QString& source, std::map<QString, QByteArray>* before = nullptr) {
        open(rate_calendar_screen());
        if (before) *before = every_file();
        clerk.find<QLineEdit>("txtrutae_")->setText(source + '/');
        clerk.click("cmd_add");
        clerk.answer_yes("SI ESTA TRABAJANDO EN RED, DEBEN ABANDONAR LOS DEMAS USUARIOS,\n"
                         "ADEMAS SE BORRARAN LOS DATOS EXISTENTES Y SERAN REMPLAZADOS.  \n\n"
                         "DESEA CONTINUAR ?",
                         "IMPORTACION DE DATOS (Tipo de Cambio) ");
        clerk.photograph(QString("cn_tc_told_%1").arg(sources_));
        QString told = clerk.take_message();
        if (clerk.window() == "cn_tc") clerk.click("Cmd_salir");
        return told;
    }

    // On Linux ru_maxrss counts kilobytes and is the highest use so far, so it never falls. The
    // difference between two calls is therefore the growth beyond the earlier peak, and it is 0
    // for work that stays below that peak.
    static long peak_kilobytes() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    // Member initialisers run before the constructor's body, so the path is ready when the
    // constructor creates the folder and copies into it.
    const QString backup = drive.filePath("BACKUP");
    int sources_ = 0;
};

TEST_F(OutsideFiles, ATableIsRefusedWholeWithTheFileNamedAndTheYearUnchanged) {
    // All the texts in `told` must occur in the one message, in any order. `rates` sends the case
    // to the rate screen and is false unless a case sets it.
    struct Case {
        const char* fault;
        const char* change;
        QStringList told;
        bool rates = false;
    };
    // put() counts records from 1: record 3 starts two record lengths past the header, and field
    // offsets start at 1 because a record's first byte is its deletion mark. It writes just the
    // bytes given, so 'CEM ' covers 'FE' and two of the blanks that pad it. claimed_memo(8, ...)
    // places the memo at 8 * 64 = 512, right after the header, whereas block 1 begins at 64,
    // inside it. The last case's code has 4 + 1 + 25 = 30 characters, more than the year's field
    // holds, and its NUL must be spelled out in the message.
    const Case cases[] = {
        {"a record past the count", "recount('IN_TRANS.DBF', -1)", {"IN_TRANS.DBF", "está dañado"}},
        {"no record counted", "patch('IN_GLOSA.DBF', 4, bytes(4))", {"IN_GLOSA.DBF", "está dañado"}},
        {"a rate past the count", "recount('CN_TC.DBF', -1)", {"CN_TC.DBF", "está dañado"}, true},
        {"a memo that claims 2 GB",
         "items('cod_prod C(20); nom_prod M', ('CEM', 'CEMENTO')); claimed_memo(8, 0x7FFFFF00)",
         {"IN_ITEMS.DBF", "registro 1", "no cabe en el campo nom_prod"}},
        {"a memo without its end mark",
         "items('cod_prod C(20); nom_prod M', ('CEM', 'CEMENTO'), kind='db3'); remove_memos()\n"
         "with open('IN_ITEMS.DBT', 'wb') as f: f.write(struct.pack('<I', 2) + bytes(508)); f.truncate(2**31 - 4096)\n"
         "put('IN_ITEMS.DBF', 1, 'nom_prod', b'%10d' % 1)",
         {"IN_ITEMS.DBF", "registro 1", "no cabe en el campo nom_prod"}},
        {"a memo in the memo file's header",
         "items('cod_prod C(20); nom_prod M', ('CEM', 'CEMENTO')); claimed_memo(1, 4, size=4096)",
         {"IN_ITEMS.FPT", "está dañado"}},
        {"a mark that names no code page",
         "items('cod_prod C(20)', ('CEM',), mark=0xEE)",
         {"IN_ITEMS.DBF", "0xEE", "no nombra ninguna"}},
        {"a code page of two bytes a character",
         "items('cod_prod C(20)', ('CEM',), mark=0x7B)",
         {"IN_ITEMS.DBF", "932"}},
        {"an item code held twice",
         "put('IN_ITEMS.DBF', 2, 'cod_prod', b'CEM ')",
         {"IN_ITEMS.DBF", "dos veces el código CEM", "cod_prod"}},
        {"a rate date held twice",
         "put('CN_TC.DBF', 2, 'fecha', b'20161230')",
         {"CN_TC.DBF", "dos veces el código 30/12/2016", "fecha"},
         true},
        {"an order number that leaves none for the next",
         "put('IN_GLOSA_POC.DBF', 1, 'no_oc', b'9999999999')",
         {"9999999999", "campo no_oc de la tabla IN_GLOSA_POC", "no deja número"}},
        {"a counter at the top of its field",
         "put('IN_NTRAN.DBF', 1, 'no_corre', b'9999999999')",
         {"9999999999", "campo no_corre de la tabla IN_NTRAN", "no deja número"}},
        {"a quantity with a digit past the field's decimals",
         "put('IN_TRANS.DBF', 1, 'cantidad', b'     100.005')",
         {"IN_TRANS.DBF", "registro 1", "El valor 100.005 no cabe en el campo cantidad"}},
        {"a cost with a digit past the field's decimals",
         "items('cod_prod C(20); costo_bs N(16,8)', ('CEM', 46.4000005))",
         {"IN_ITEMS.DBF", "registro 1", "46.4000005", "costo_bs"}},
        {"a document number with a decimal",
         "put('IN_TRANS.DBF', 2, 'no_orden', b'       1.6')",
         {"IN_TRANS.DBF", "registro 2", "El valor 1.6 no cabe en el campo no_orden"}},
        {"a rate with a digit past the field's decimals",
         "put('CN_TC.DBF', 1, 'tc', b'6.969999')",
         {"CN_TC.DBF", "registro 1", "6.969999", "campo tc"},
         true},
        {"a quantity of NULs",
         "put('IN_TRANS.DBF', 3, 'cantidad', bytes(12))",
         {"IN_TRANS", "cantidad", "no válido"}},
        {"a quantity that is a sign alone",
         "put('IN_TRANS.DBF', 3, 'cantidad', b'           -')",
         {"IN_TRANS", "cantidad", "no válido"}},
        {"a name in cp852 that Windows-1252 cannot hold",
         "items('cod_prod C(20); nom_prod C(40)', ('CEM', 'Łódź'), page='cp852', mark=0x64)",
         {"IN_ITEMS.DBF", "registro 1", "El carácter Ł", "nom_prod"}},
        {"a name in cp866",
         "items('cod_prod C(20); nom_prod C(40)', ('CEM', 'ЦЕМЕНТ'), page='cp866', mark=0x65)",
         {"IN_ITEMS.DBF", "registro 1", "El carácter Ц", "nom_prod"}},
        {"a code with a tab",
         "put('IN_ITEMS.DBF', 1, 'cod_prod', b'CE\\tM')",
         {"IN_ITEMS.DBF", "registro 1", "CE<09>M", "carácter de control"}},
        {"a name with a NUL",
         "put('IN_ITEMS.DBF', 2, 'nom_prod', b'FIE\\0RRO')",
         {"IN_ITEMS.DBF", "registro 2", "FIE<NUL>RRO", "carácter de control"}},
        {"a memo in cp852 that Windows-1252 cannot hold",
         "items('cod_prod C(20); nom_prod M', ('CEM', 'Łódź'), page='cp852', mark=0x64)",
         {"IN_ITEMS.DBF", "registro 1", "El carácter Ł", "nom_prod"}},
        {"a version of the format that the system does not read",
         "items('cod_prod C(20)', ('CEM',), kind='db3'); patch('IN_ITEMS.DBF', 0, b'\\x43')",
         {"IN_ITEMS.DBF", "versión (0x43)", "no lee"}},
        {"a NUL in a value that is quoted",
         "items('cod_prod C(30)', ('TUBO\\0' + 'X' * 25,))",
         {"TUBO<NUL>XXXX", "no cabe en el campo cod_prod de la tabla IN_ITEMS"}},
    };
    for (const auto& [fault, change, told, rates] : cases) {
        SCOPED_TRACE(fault);
        // The copy is made before the clock starts, so the time the Python script takes is not
        // charged to the import.
        const QString source = source_with(change);
        std::map<QString, QByteArray> before;
        const long peak = peak_kilobytes();
        QElapsedTimer clock;
        clock.start();
        const QString message =
            rates ? import_rates_from(source, &before) : import_tables_from(source, &before);
        for (const QString& text : told) EXPECT_THAT(message, HasText(text));
        EXPECT_THAT(message, testing::Not(HasText("COPIA CONCLUIDA")));
        // Compares names and contents together. Each case takes its own `before`, so a file
        // changed by one case does not make the later ones fail as well.
        EXPECT_TRUE(every_file() == before);
        // The limit is 64 MB. Two of the cases have memo files of about 2 GB, which would go far
        // past it if they were read whole before being refused.
        EXPECT_LT(peak_kilobytes() - peak, 64 * 1024) << "kilobytes beyond the peak so far";
        // Milliseconds, covering the opening of the screen, the reading of every file and the
        // photograph as well as the refusal.
        EXPECT_LT(clock.elapsed(), 3000);
    }
}

// Each one field of the backup changed, so that the reports would no longer agree with each other.
TEST_F(OutsideFiles, ABackupThatContradictsItselfIsRefusedNamingTheContradiction) {
    // The texts name the record, the field and the value found; for balances also the value that
    // the lines give, as 40.00 for FE from 55 - 15. Numbers are padded to the width of the field,
    // since put() would otherwise leave old digits standing. Blanks and zeros both count as an
    // empty date, but 00010101 is read as 01/01/0001 and refused as a date outside the year.
    const std::pair<const char*, QStringList> cases[] = {
        {"put('IN_ITEMS.DBF', 1, 'cantidad', b'%12s' % b'999.00')",
         {"IN_ITEMS", "registro 1", "cantidad", "999.00", "25.00"}},
        {"put('IN_ITEMS.DBF', 2, 'cantidad', b'%12s' % b'-5.00')",
         {"IN_ITEMS", "registro 2", "cantidad", "-5.00", "40.00"}},
        {"put('IN_ITEMS.DBF', 1, 'importe_bs', b'%15s' % b'1.000')",
         {"IN_ITEMS", "registro 1", "importe_bs", "1.000", "1631.250"}},
        {"put('IN_TRANS.DBF', 3, 'cantidad', b'%12s' % b'-30.00')",
         {"IN_TRANS", "registro 3", "cantidad", "-30.00"}},
        {"put('IN_TRANS.DBF', 3, 'e_s', b'7')", {"IN_TRANS", "registro 3", "campo e_s", "tiene 7"}},
        {"put('IN_TRANS.DBF', 3, 'e_s', b'0')", {"IN_TRANS", "registro 3", "campo e_s", "tiene 0"}},
        {"put('IN_GLOSA.DBF', 2, 'e_s', b'7')", {"IN_GLOSA", "registro 2", "campo e_s", "tiene 7"}},
        {"put('IN_TRANS.DBF', 2, 'cod_prod', b'%-20s' % b'XX')",
         {"IN_TRANS", "registro 2", "cod_prod", "tiene XX"}},
        {"put('IN_TRANS.DBF', 3, 'no_orden', b'%10s' % b'9')",
         {"IN_TRANS", "registro 3", "no_orden", "tiene 9"}},
        {"put('IN_GLOSA.DBF', 2, 'e_s', b'1')",
         {"IN_GLOSA", "registro 2", "no_orden", "tiene 1", "registro 1"}},
        {"put('IN_ITEMS.DBF', 2, 'no_cate', b'%10s' % b'5')",
         {"IN_ITEMS", "registro 2", "no_cate", "tiene 5"}},
        {"put('IN_TRANS.DBF', 1, 'fecha', b'20250505')", {"IN_TRANS", "registro 1", "fecha", "05/05/2025"}},
        {"put('IN_TRANS.DBF', 1, 'fecha', b' ' * 8)", {"IN_TRANS", "registro 1", "fecha", "una fecha vacía"}},
        {"put('IN_TRANS.DBF', 1, 'fecha', b'00000000')",
         {"IN_TRANS", "registro 1", "fecha", "una fecha vacía"}},
        {"put('IN_TRANS.DBF', 1, 'fecha', b'00010101')", {"IN_TRANS", "registro 1", "fecha", "01/01/0001"}},
        {"put('IN_GLOSA.DBF', 1, 'fecha', b'20151231')", {"IN_GLOSA", "registro 1", "fecha", "31/12/2015"}},
    };
    for (const auto& [change, told] : cases) {
        SCOPED_TRACE(change);
        std::map<QString, QByteArray> before;
        const QString message = import_tables_from(source_with(change), &before);
        for (const QString& text : told) EXPECT_THAT(message, HasText(text));
        // This sentence sets a contradiction apart from a damaged file or a value that does not
        // fit, which are refused in other words.
        EXPECT_THAT(message, HasText("La copia se contradice"));
        EXPECT_TRUE(every_file() == before);
    }
    // The unchanged copy must be accepted, which shows that the refusals above come from the
    // changes and not from the backup. It comes last because it replaces the year's tables.
    EXPECT_EQ(import_tables_from(source_with("")), "COPIA CONCLUIDA ") << "the backup as the system made it";
}

TEST_F(OutsideFiles, TheRateImportSaysWhatItLeftOutAndWhy) {
    // Of six rates two can be kept. The four left out are one without a date, one of 2025, and two
    // whose values are 0 and -1, which the message counts under a single reason.
    const QString source =
        source_with("from datetime import date\n"
                    "rates((date(2016, 3, 1), 6.96), (None, 6.9), (date(2016, 3, 2), 0),\n"
                    "      (date(2025, 1, 2), 6.97), (date(2016, 3, 3), -1), (date(2016, 3, 4), 6.95))");
    open(rate_calendar_screen());
    clerk.find<QLineEdit>("txtrutae_")->setText(source + '/');
    clerk.click("cmd_add");
    clerk.answer_yes("SI ESTA TRABAJANDO EN RED, DEBEN ABANDONAR LOS DEMAS USUARIOS,\n"
                     "ADEMAS SE BORRARAN LOS DATOS EXISTENTES Y SERAN REMPLAZADOS.  \n\n"
                     "DESEA CONTINUAR ?",
                     "IMPORTACION DE DATOS (Tipo de Cambio) ");
    // What was left out is told first and the completion second, so the two messages have to be
    // taken in this order.
    clerk.expect_message("Registros del archivo que no se copiaron: 4 (1 sin fecha, 1 con fecha fuera de la "
                         "gestión 01/01/2016 - 31/12/2016, 2 con valor 0 o negativo).",
                         "COPIA DE DATOS");
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    // The year already had 6.9 for 1 March. Finding only 6.96 on that day shows that the old rates
    // were replaced.
    EXPECT_EQ(records("CN_TC", "fecha tc"), (QStringList{"2016-03-01|6.96000", "2016-03-04|6.95000"}));
}

TEST_F(OutsideFiles, WhatIsTakenIsStoredAsTheSystemWritesIt) {
    // 25.000 has three decimals where the field keeps two, but the third is zero, so nothing is
    // lost and 25.00 is stored; 100.005 is refused in the test above. The blank no_fact is stored
    // as 0.
    EXPECT_EQ(import_tables_from(source_with("put('IN_TRANS.DBF', 1, 'cantidad', b'      25.000')\n"
                                             "put('IN_TRANS.DBF', 2, 'no_fact', b' ' * 12)")),
              "COPIA CONCLUIDA ");
    EXPECT_EQ(records("IN_TRANS", "cod_prod cantidad no_fact"),
              (QStringList{"CEM|25.00|0", "FE|55.00|0", "FE|15.00|0"}));

    // Each change builds a table with one item and only a few of the columns, which the import
    // accepts. The mark picks the code page, and mark 0x00 names none, yet a name written in
    // Windows-1252 still comes out right. Other cases alter the version byte at the start of the
    // file. The dBase IV memo lies in block 1, at byte 512, and its stored length is 8 + 19 = 27,
    // since it includes the block's own eight-byte header.
    const std::pair<const char*, const char*> pages[] = {
        {"items('cod_prod C(20); nom_prod C(40)', ('CEM', 'CONSTRUCCIÓN'), page='cp850', mark=0x14)",
         "CEM|CONSTRUCCIÓN"},
        {"items('cod_prod C(20); nom_prod C(40)', ('CEM', 'ŽELEZO ÉÓ'), page='cp852', mark=0x64)",
         "CEM|ŽELEZO ÉÓ"},
        {"items('cod_prod C(20); nom_prod C(40)', ('CEM', 'CEMENTO «A»'), page='cp1251', mark=0xC9)",
         "CEM|CEMENTO «A»"},
        {"items('cod_prod C(20); nom_prod C(40)', ('CEM', 'CAÑERÍA'), page='cp1252', mark=0x00)",
         "CEM|CAÑERÍA"},
        {"items('cod_prod C(20); nom_prod C(40)', ('CEM', 'DBASE IV'), kind='db3'); patch('IN_ITEMS.DBF', 0, b'\\x04')",
         "CEM|DBASE IV"},
        {"items('cod_prod C(20); nom_prod C(40)', ('CEM', 'FOXBASE'), kind='db3'); patch('IN_ITEMS.DBF', 0, b'\\xfb')",
         "CEM|FOXBASE"},
        {"items('cod_prod C(20); nom_prod C(40)', ('CEM', 'VISUAL FOXPRO'), kind='vfp'); patch('IN_ITEMS.DBF', 0, b'\\x32')",
         "CEM|VISUAL FOXPRO"},
        {"items('cod_prod C(20); nom_prod M', ('CEM', 'X'), kind='db3'); dbase_iv_memo(b'CEMENTO CON MEMO IV')",
         "CEM|CEMENTO CON MEMO IV"},
    };
    for (const auto& [change, item] : pages) {
        SCOPED_TRACE(change);
        EXPECT_EQ(import_tables_from(source_with(change)), "COPIA CONCLUIDA ");
        // The list has exactly one item although the imports follow each other in the same year,
        // so each import must have removed the item of the one before.
        EXPECT_EQ(records("IN_ITEMS", "cod_prod nom_prod"), QStringList{item});
    }
}

} // namespace
