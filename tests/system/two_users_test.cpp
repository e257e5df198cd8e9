/*
 * Plays out conflicts between a clerk who has a screen open and another user who saves in the
 * meantime, and checks which saves are refused and which are merged. Small builders return
 * closures, the cases table puts them together into scripts, and one parameterised test runs every
 * script in the same order: prepare, open, edit, other user's save, clerk's save. The two sides
 * meet only in the table files of the fixture's folder. A second test compares those files byte by
 * byte to see that a save touches just the field that was typed.
 */
#include "common/data/rates.h"
#include "inventory/catalogue/screens/figure_screens.h"
#include "inventory/catalogue/screens/item_screen.h"
#include "inventory/documents/rules/saving.h"
#include "inventory/documents/screens/document_screens.h"
#include "inventory/parties/screens/party_screens.h"
#include "inventory/utilities/screens/calendar_screens.h"
#include "platform/dbf/new_table.h"
#include "tests/driver/inventory_test.h"
#include "tests/support/support.h"

#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Two users over one folder: the clerk at the screen, and another user who saves over the same record with
// tables of their own, in this process or in one of their own.

namespace {

using Step = std::function<void(Clerk&)>;
using Change = std::function<void(Tables&)>;

// The period and the tax percentage that the rules need when they are called directly, without a
// screen: the fixture's two documents and the other user's corrections are saved under these.
const Globals year_2016{.fecha_inie = {2016, 1, 1}, .fecha_fine = {2016, 12, 31}, .p_cf_ivae = 13};

// One script for the parameterised test. Fields left out of an initialiser stay empty, and that
// emptiness is read: with neither `overtaken` nor `refusal` the test expects both changes to stand
// and stops after comparing `stored` with `after_refusal`. With either of them set,
// `shows_as_stored`, `again` and `at_last` must be given too, since calling an empty std::function
// throws.
struct Case {
    const char* name;
    ScreenMaker (*screen)(); ///< none: the login
    Change first;            ///< what is stored before the screen opens, if anything
    Step begin;              ///< the clerk's change, unsaved
    Change theirs;           ///< what the other user saves meanwhile
    bool in_another_process;
    Step save;
    /// The box that the refusal names, and what it holds now; none when both changes are kept.
    QString overtaken;
    QString now;
    QString refusal; ///< the whole text of a refusal of another kind
    /// What is stored at the end, the other user's change first, then the clerk's.
    std::function<QStringList(Tables&)> stored;
    QStringList after_refusal; ///< or after both saves
    Step shows_as_stored;      ///< what the screen shows after the refusal
    Step again;                ///< the clerk's change typed again over the record as now shown, and saved
    QStringList at_last;
};

// Defined above `cases` on purpose: the case of the deleted rate joins this text to its own while
// the table is being initialised, and objects in one file are initialised from top to bottom.
const QString refusal_end = "\nNo se grabó nada. Se muestra como está guardado: vuelva a hacer su cambio.";

QString text_of(Decimal<5> value) {
    return shown(Number(value));
}

// Loads the document anew at each call, so a check made after a save reads what is stored then and
// not an earlier copy.
IN_GLOSA entry_one(Tables& tables) {
    return load_document(tables, e_s_entry, 1, {}).header;
}

IN_GLOSA exit_one(Tables& tables) {
    return load_document(tables, e_s_exit, 1, {}).header;
}

// The other user's correction goes through the same rule as a screen's would: correct_header gets
// the header as it was read and the header as changed, and returns something true when it refuses.
// A refusal is thrown because the script would otherwise go on without the conflict it is meant to
// set up. In a forked process the exception becomes exit status 1, which their_save reports.
Change correcting(std::function<void(IN_GLOSA&)> change) {
    return [change](Tables& tables) {
        const IN_GLOSA shown = entry_one(tables);
        IN_GLOSA typed = shown;
        change(typed);
        if (correct_header(tables, year_2016, Movement::entry, shown, typed))
            throw std::runtime_error("the other user's correction is refused");
    };
}

// Changes CEM directly in the table and bypasses the rules of the screens. A new pvta_bs therefore
// leaves imp_vta_bs as it was: after a price of 125 the total is still 360 until a save on the
// price screen works it out again.
Change on_item(std::function<void(IN_ITEMS&)> change) {
    return [change](Tables& tables) {
        tables.write<IN_ITEMS>([&](Write& write) {
            auto item = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("CEM").value();
            change(item);
            write.update(item);
        });
    };
}

// Takes the first record, which is the only person that the fixture adds and the one that the
// staff cases edit.
Change on_staff(std::function<void(IN_PERSO&)> change) {
    return [change](Tables& tables) {
        tables.write<IN_PERSO>([&](Write& write) {
            auto person = write.table<IN_PERSO>().all().front();
            change(person);
            write.update(person);
        });
    };
}

// The first record is supplier 1, ANDINA; the supplier cases edit that same one, so both users
// meet on it.
Change on_supplier(std::function<void(IN_PROV&)> change) {
    return [change](Tables& tables) {
        tables.write<IN_PROV>([&](Write& write) {
            auto supplier = write.table<IN_PROV>().all().front();
            change(supplier);
            write.update(supplier);
        });
    };
}

IN_ITEMS cem(Tables& tables) {
    return tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("CEM").value();
}

// The closures in this group capture by value, because they are kept in the table of cases long
// after the arguments of these calls are gone.
Step keys(const QString& box, const QString& text) {
    return [box, text](Clerk& clerk) { clerk.fill(box, text); };
}

// Alt+E has to come before the typing, and a refused correction starts over from it: the document
// cases wrap their second attempt in `editing` as well.
Step editing(Step then) {
    return [then](Clerk& clerk) {
        clerk.press(Qt::Key_E, Qt::AltModifier);
        then(clerk);
    };
}

// Alt+G alone does not save; the question that follows must be answered with yes. Like the refusal
// text, this constant must stand above `cases`, which copies it while being initialised.
const Step save_correction = [](Clerk& clerk) {
    clerk.press(Qt::Key_G, Qt::AltModifier);
    clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
};

// Opens the record for change with cmd_mod and then fills one box. After a refusal the cases fill
// the box with `keys` alone, without cmd_mod again, so they also depend on the panel still being
// open for editing.
Step panel(const QString& box, const QString& text) {
    return [box, text](Clerk& clerk) {
        clerk.click("cmd_mod");
        clerk.fill(box, text);
    };
}

// Rows and columns count from zero. In the calendars the row is the day less one and column 3 is
// March, so cell(14, 3, ...) is 15 March and cell(15, 3, ...) is 16 March. The newline ends the
// typing in the cell.
Step cell(int row, int column, const QString& text) {
    return [row, column, text](Clerk& clerk) {
        clerk.click_cell(row, column);
        clerk.type(text + "\n");
    };
}

Step click(const QString& button) {
    return [button](Clerk& clerk) { clerk.click(button); };
}

Step box_shows(const QString& box, const QString& text) {
    return [box, text](Clerk& clerk) { EXPECT_EQ(clerk.text(box), text); };
}

// Reads the grid as the clerk sees it, with the grid's own rounding: a maximum stored as 20.000 is
// expected here as 20.00.
Step cell_shows(int row, int column, const QString& text) {
    return [row, column, text](Clerk& clerk) { EXPECT_EQ(clerk.rows().at(row).at(column), text); };
}

/// The step, and the message that says the save is done.
Step told(Step step, const QString& text) {
    // The text is compared whole, with its leading and trailing spaces. A case that expects both
    // changes to stand wraps its save in this when the screen confirms with a message, because the
    // test itself takes no message on that path.
    return [step, text](Clerk& clerk) {
        step(clerk);
        EXPECT_EQ(clerk.take_message(), text);
    };
}

// Runs the two in the order given. Longer scripts nest it, as the login cases do for the rate or
// UFV, the user and the password.
Step both(Step first, Step second) {
    return [first, second](Clerk& clerk) {
        first(clerk);
        second(clerk);
    };
}

// The cases come in two kinds. Where the two changes touch the same value, or values that only
// make sense together such as date and rate or unit and price, the clerk's save is refused and
// then repeated. Where they are independent, both are kept and the script ends there. Each `name`
// becomes part of a test's name, so it must be unique and hold only letters and digits.
const Case cases[] = {
    {.name = "AHeaderCorrectionDoesNotPutOneUsersDateWithTheOthersRate",
     .screen = entry_screen,
     .begin = editing(keys("txtFecha", "16032016\t")),
     .theirs = correcting([](IN_GLOSA& header) {
         // The fixture's rates are 6.96 on the 16th and 7.05 on the 17th. Keeping the clerk's date
         // beside the other user's rate would leave 16/03/2016 at 7.05, a pair that neither of
         // them entered. When the clerk types the date again after the refusal, the rate follows
         // it: 16/03/2016 with 6.96.
         header.fecha = {2016, 3, 17};
         header.tc = 7.05_d;
     }),
     .in_another_process = true,
     .save = save_correction,
     .overtaken = "Fecha",
     .now = "17/03/2016",
     .stored =
         [](Tables& tables) {
             const IN_GLOSA header = entry_one(tables);
             // The lines carry the date and rate of their header. Reading both shows that a
             // correction changes them together and that a refusal leaves them together.
             const IN_TRANS line = load_document(tables, e_s_entry, 1, {}).lines.at(0);
             return QStringList{date_text(header.fecha), shown(Number(header.tc)), date_text(line.fecha),
                                shown(Number(line.tc))};
         },
     .after_refusal = {"17/03/2016", "7.05", "17/03/2016", "7.05"},
     .shows_as_stored = box_shows("txtFecha", "17/03/2016"),
     .again = told(editing(both(keys("txtFecha", "16032016\t"), save_correction)), "DATOS MODIFICADO  "),
     .at_last = {"16/03/2016", "6.96", "16/03/2016", "6.96"}},
    {.name = "ARateTypedAloneDoesNotGoWithTheDateThatTheOtherUserStored",
     .screen = entry_screen,
     .begin = editing(keys("txtTc", "6.97")),
     .theirs = correcting([](IN_GLOSA& header) {
         // Only the date moves here, and the clerk typed only a rate, so no single box was changed
         // twice. The save is still refused, and the message names Fecha: 6.97 was typed for the
         // 15th and must not land on the 16th unseen.
         header.fecha = {2016, 3, 16};
     }),
     .in_another_process = false,
     .save = save_correction,
     .overtaken = "Fecha",
     .now = "16/03/2016",
     .stored =
         [](Tables& tables) {
             const IN_GLOSA header = entry_one(tables);
             return QStringList{date_text(header.fecha), shown(Number(header.tc))};
         },
     .after_refusal = {"16/03/2016", "6.96"},
     .shows_as_stored = box_shows("txtTc", "6.96"),
     .again = told(editing(both(keys("txtTc", "6.97"), save_correction)), "DATOS MODIFICADO  "),
     .at_last = {"16/03/2016", "6.97"}},
    {.name = "TheSameConceptCorrectedByBoth",
     .screen = entry_screen,
     .begin = editing(keys("txtRef", "concepto a")),
     .theirs = correcting([](IN_GLOSA& header) { header.ref = "CONCEPTO DE B"; }),
     .in_another_process = false,
     .save = save_correction,
     .overtaken = "Concepto",
     .now = "CONCEPTO DE B",
     .stored = [](Tables& tables) { return QStringList{entry_one(tables).ref}; },
     .after_refusal = {"CONCEPTO DE B"},
     .shows_as_stored = box_shows("txtRef", "CONCEPTO DE B"),
     .again = told(editing(both(keys("txtRef", "concepto a"), save_correction)), "DATOS MODIFICADO  "),
     .at_last = {"CONCEPTO A"}},
    {.name = "TheSameSupplierNameChangedByBoth",
     .screen = supplier_screen,
     .begin = panel("TXTnom_CCAMPO", "andina a"),
     .theirs =
         [](Tables& tables) {
             // This column keeps the letters as they were typed, hence "andina a" at the end,
             // whereas an item's description typed as "cemento a" ends as "CEMENTO A". Expected
             // texts have to follow the column in question.
             tables.write<IN_PROV>([](Write& write) {
                 auto supplier = write.table<IN_PROV>().all().front();
                 supplier.nom_prov = "ANDINA DE B";
                 write.update(supplier);
             });
         },
     .in_another_process = true,
     .save = click("CMD_OK"),
     .overtaken = "Nombre",
     .now = "ANDINA DE B",
     .stored = [](Tables& tables) { return QStringList{tables.table<IN_PROV>().all().front().nom_prov}; },
     .after_refusal = {"ANDINA DE B"},
     .shows_as_stored = box_shows("TXTnom_CCAMPO", "ANDINA DE B"),
     .again = told(both(keys("TXTnom_CCAMPO", "andina a"), click("CMD_OK")), "       Datos modificados  "),
     .at_last = {"andina a"}},
    {.name = "TheSameItemDescriptionChangedByBoth",
     .screen = item_screen,
     .begin = panel("txtnom_prod", "cemento a"),
     .theirs = on_item([](IN_ITEMS& item) { item.nom_prod = "CEMENTO DE B"; }),
     .in_another_process = false,
     .save = click("CMD_OK"),
     .overtaken = "Descripción",
     .now = "CEMENTO DE B",
     .stored = [](Tables& tables) { return QStringList{cem(tables).nom_prod}; },
     .after_refusal = {"CEMENTO DE B"},
     .shows_as_stored = box_shows("txtnom_prod", "CEMENTO DE B"),
     .again = told(both(keys("txtnom_prod", "cemento a"), click("CMD_OK")), "Datos modificados  "),
     .at_last = {"CEMENTO A"}},
    {.name = "TheSameDayOfTheRateCalendarChangedByBoth",
     .screen = rate_calendar_screen,
     .begin = cell(14, 3, "6.97"),
     .theirs =
         [](Tables& tables) {
             // 15 March is the day in row 14, column 3, where the clerk has 6.97 waiting. The
             // message names the day as well as the box, since a calendar holds many of them.
             tables.write<CN_TC>([](Write& write) { store_rate(write, {2016, 3, 15}, 7); });
         },
     .in_another_process = false,
     .save = click("Cmd_Grabar"),
     .overtaken = "Tipo de Cambio del 15/03/2016",
     .now = "7.00000",
     .stored =
         [](Tables& tables) {
             return QStringList{text_of(rate_of(tables, {2016, 3, 15}))};
         },
     .after_refusal = {"7.00000"},
     .shows_as_stored = cell_shows(14, 3, "7.00000"),
     .again = both(cell(14, 3, "6.97"), click("Cmd_Grabar")),
     .at_last = {"6.97000"}},
    {.name = "APriceIsNotPutOnAUnitThatTheOtherUserChanged",
     .screen = price_screen,
     .begin = cell(0, 5, "130"),
     .theirs = on_item([](IN_ITEMS& item) { item.nom_unid = "PIEZA"; }),
     .in_another_process = true,
     .save = click("Command1"),
     .overtaken = "Unidad",
     .now = "PIEZA",
     .stored =
         [](Tables& tables) {
             // The price of 130 was typed for a CAJA, so it is refused once the item is sold by
             // the PIEZA. The total is read as well because it follows the price: with 3 in stock
             // it is 360.00 at 120 and 390.00 at 130.
             const IN_ITEMS item = cem(tables);
             return QStringList{item.nom_unid, shown(Number(item.pvta_bs)), shown(Number(item.imp_vta_bs))};
         },
     .after_refusal = {"PIEZA", "120.00", "360.00"},
     .shows_as_stored = cell_shows(0, 3, "PIEZA"),
     .again = both(cell(0, 5, "130"), click("Command1")),
     .at_last = {"PIEZA", "130.00", "390.00"}},
    {.name = "TheLimitsDoNotMergeIntoAMinimumAboveTheMaximum",
     .screen = limit_screen,
     .begin = cell(0, 4, "40"),
     .theirs = on_item([](IN_ITEMS& item) { item.can_max = 20; }),
     .in_another_process = true,
     .save = click("Command1"),
     .overtaken = "Cantidad Maxima",
     .now = "20.00",
     .stored =
         [](Tables& tables) {
             // A minimum of 40 fits the maximum of 50 that the clerk sees, and 20 fits the stored
             // minimum of 2, so each change is valid alone. Merged they would give 40 above 20.
             // The second attempt uses 15, because 40 would not fit the maximum now shown.
             const IN_ITEMS item = cem(tables);
             return QStringList{shown(Number(item.can_min)), shown(Number(item.can_max))};
         },
     .after_refusal = {"2.000", "20.000"},
     .shows_as_stored = cell_shows(0, 5, "20.00"),
     .again = both(cell(0, 4, "15"), click("Command1")),
     .at_last = {"15.000", "20.000"}},
    {.name = "APriceTypedAsItWasDoesNotUndoTheOneThatAnotherUserStored",
     .screen = price_screen,
     .begin = cell(0, 5, "120"),
     .theirs = on_item([](IN_ITEMS& item) { item.pvta_bs = 125; }),
     .in_another_process = false,
     .save = click("Command1"),
     .stored =
         [](Tables& tables) {
             // Typing 120 over 120 counts as no change, so 125 stays. The save still brings the
             // total into line with the stored price: the other user left it at 360.00, and 3
             // times 125 gives 375.00.
             return QStringList{shown(Number(cem(tables).pvta_bs)), shown(Number(cem(tables).imp_vta_bs))};
         },
     .after_refusal = {"125.00", "375.00"}},
    {.name = "LimitsTypedAsTheyWereDoNotUndoTheOnesThatAnotherUserStored",
     .screen = limit_screen,
     .begin = both(cell(0, 4, "2"), cell(0, 5, "50")),
     .theirs = on_item([](IN_ITEMS& item) { std::tie(item.can_min, item.can_max) = std::tuple(5, 40); }),
     .in_another_process = false,
     .save = click("Command1"),
     .stored =
         [](Tables& tables) {
             // Both cells are typed with the values they already show, 2 and 50. Writing them back
             // would undo 5 and 40, so what counts is a difference from what the screen loaded and
             // not the fact of typing.
             const IN_ITEMS item = cem(tables);
             return QStringList{shown(Number(item.can_min)), shown(Number(item.can_max))};
         },
     .after_refusal = {"5.000", "40.000"}},
    {.name = "TwoDaysOfTheRateCalendarChangedByEachBothStand",
     .screen = rate_calendar_screen,
     .begin = cell(15, 3, "6.97"),
     .theirs =
         [](Tables& tables) {
             // The clerk edits row 15, which is the 16th, while this stores the 17th. Each day is
             // weighed by itself, so saving the grid must not put back the 7.05 that it loaded for
             // the 17th.
             tables.write<CN_TC>([](Write& write) { store_rate(write, {2016, 3, 17}, 7); });
         },
     .in_another_process = false,
     .save = click("Cmd_Grabar"),
     .stored =
         [](Tables& tables) {
             return QStringList{text_of(rate_of(tables, {2016, 3, 17})),
                                text_of(rate_of(tables, {2016, 3, 16}))};
         },
     .after_refusal = {"7.00000", "6.97000"}},
    {.name = "AMinimumAndAnotherItemsMaximumBothStand",
     .screen = limit_screen,
     .begin = cell(0, 4, "40"),
     .theirs =
         [](Tables& tables) {
             // Sets one field of FE through its record number, while the clerk's 40 is for CEM in
             // row 0. The rule that ties a minimum to a maximum holds within one item, so nothing
             // clashes.
             tables.write<IN_ITEMS>([](Write& write) {
                 write.set<&IN_ITEMS::can_max>(
                     write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("FE").value().record, 90);
             });
         },
     .in_another_process = false,
     .save = click("Command1"),
     .stored =
         [](Tables& tables) {
             const auto fe = tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("FE").value();
             return QStringList{shown(Number(fe.can_max)), shown(Number(cem(tables).can_min))};
         },
     .after_refusal = {"90.000", "40.000"}},
    {.name = "TheSameDayOfTheUfvCalendarChangedByBoth",
     .screen = ufv_calendar_screen,
     .begin = cell(14, 3, "2.2"),
     .theirs =
         [](Tables& tables) {
             // The same conflict as on the rate calendar, with another table behind the grid. A
             // UFV is expected with six decimals, 2.150000, where a rate has five.
             tables.write<CN_UFV>([](Write& write) { store_ufv(write, {2016, 3, 15}, 2.15_d); });
         },
     .in_another_process = false,
     .save = click("Cmd_Grabar"),
     .overtaken = "UFV del 15/03/2016",
     .now = "2.150000",
     .stored =
         [](Tables& tables) {
             return QStringList{shown(Number(ufv_of(tables, {2016, 3, 15})))};
         },
     .after_refusal = {"2.150000"},
     .shows_as_stored = cell_shows(14, 3, "2.150000"),
     .again = both(cell(14, 3, "2.2"), click("Cmd_Grabar")),
     .at_last = {"2.200000"}},
    {.name = "TwoDaysOfTheUfvCalendarChangedByEachBothStand",
     .screen = ufv_calendar_screen,
     .begin = cell(14, 3, "2.2"),
     .theirs =
         [](Tables& tables) {
             // Row 14 is the 15th and this is the 16th, so both values are kept, as on the rate
             // calendar.
             tables.write<CN_UFV>([](Write& write) { store_ufv(write, {2016, 3, 16}, 2.16_d); });
         },
     .in_another_process = false,
     .save = click("Cmd_Grabar"),
     .stored =
         [](Tables& tables) {
             return QStringList{shown(Number(ufv_of(tables, {2016, 3, 16}))),
                                shown(Number(ufv_of(tables, {2016, 3, 15})))};
         },
     .after_refusal = {"2.160000", "2.200000"}},
    {.name = "ALoginsUfvAndTheRateThatAnotherUserStoredBothStand",
     .screen = nullptr,
     .begin =
         both(keys("TxtUFV", "2.2"), both(keys("txtusuario", "ADMIN\n"), keys("txtclave", first_password))),
     .theirs =
         [](Tables& tables) {
             // The login can store both the day's rate and its UFV. The clerk types only the UFV,
             // so the rate box still holds what it loaded, and accepting the login must not write
             // that over 6.97.
             tables.write<CN_TC>([](Write& write) { store_rate(write, {2016, 3, 15}, 6.97_d); });
         },
     .in_another_process = false,
     .save = click("CMD_ACEPTAR"),
     .stored =
         [](Tables& tables) {
             return QStringList{text_of(rate_of(tables, {2016, 3, 15})),
                                shown(Number(ufv_of(tables, {2016, 3, 15})))};
         },
     .after_refusal = {"6.97000", "2.200000"}},
    {.name = "ASupplierNameAndTheCityThatAnotherUserChangedBothStand",
     .screen = supplier_screen,
     .begin = panel("TXTnom_CCAMPO", "andina a"),
     .theirs =
         [](Tables& tables) {
             // Another field of the same supplier. The check goes field by field: a save that
             // wrote the whole record back from the screen would return the city to what it was
             // when the screen opened.
             tables.write<IN_PROV>([](Write& write) {
                 auto supplier = write.table<IN_PROV>().all().front();
                 supplier.ciudad = "ORURO";
                 write.update(supplier);
             });
         },
     .in_another_process = false,
     .save = told(click("CMD_OK"), "       Datos modificados  "),
     .stored =
         [](Tables& tables) {
             const IN_PROV supplier = tables.table<IN_PROV>().all().front();
             return QStringList{supplier.ciudad, supplier.nom_prov};
         },
     .after_refusal = {"ORURO", "andina a"}},
    {.name = "TheSameIdentityCardChangedByBoth",
     .screen = staff_screen,
     .begin = panel("TXTnom_CCAMPO3", "4455 lp"),
     .theirs = on_staff([](IN_PERSO& person) { person.ci = "9988 CB"; }),
     .in_another_process = false,
     .save = click("CMD_OK"),
     .overtaken = "C.I.",
     .now = "9988 CB",
     .stored = [](Tables& tables) { return QStringList{tables.table<IN_PERSO>().all().front().ci}; },
     .after_refusal = {"9988 CB"},
     .shows_as_stored = box_shows("TXTnom_CCAMPO3", "9988 CB"),
     .again = told(both(keys("TXTnom_CCAMPO3", "4455 lp"), click("CMD_OK")), "       Datos modificados  "),
     .at_last = {"4455 LP"}},
    {.name = "APostAndTheIdentityCardThatAnotherUserChangedBothStand",
     .screen = staff_screen,
     .begin = panel("TXTnom_CCAMPO4", "Almacenero"),
     .theirs = on_staff([](IN_PERSO& person) { person.ci = "9988 CB"; }),
     .in_another_process = false,
     .save = told(click("CMD_OK"), "       Datos modificados  "),
     .stored =
         [](Tables& tables) {
             // The post keeps the letters as typed, "Almacenero", while an identity card typed as
             // "4455 lp" is stored as "4455 LP".
             const IN_PERSO person = tables.table<IN_PERSO>().all().front();
             return QStringList{person.ci, person.cargo};
         },
     .after_refusal = {"9988 CB", "Almacenero"}},
    {.name = "AUnitIsNotChangedUnderAPriceThatAnotherUserChanged",
     .screen = item_screen,
     .begin = both(click("cmd_mod"), [](Clerk& clerk) { clerk.pick("cmbnom_unid", "PIEZA"); }),
     .theirs = on_item([](IN_ITEMS& item) { item.pvta_bs = 125; }),
     .in_another_process = false,
     .save = click("CMD_OK"),
     .overtaken = "Unidad",
     .now = "CAJA",
     .stored =
         [](Tables& tables) {
             // The reverse of the price case: the clerk changes the unit and the other user the
             // price. The box named is the clerk's own, and its stored value is still CAJA,
             // because it is the price beneath it that moved.
             return QStringList{cem(tables).nom_unid, shown(Number(cem(tables).pvta_bs))};
         },
     .after_refusal = {"CAJA", "125.00"},
     .shows_as_stored = box_shows("cmbnom_unid", "CAJA"),
     .again =
         told(
             [](Clerk& clerk) {
                 // The second attempt picks the same unit again. It is accepted now, since the
                 // price of 125 was on record when the clerk chose the unit.
                 clerk.pick("cmbnom_unid", "PIEZA");
                 clerk.click("CMD_OK");
             },
             "Datos modificados  "),
     .at_last = {"PIEZA", "125.00"}},
    {.name = "AnItemDescriptionAndThePriceThatAnotherUserChangedBothStand",
     .screen = item_screen,
     .begin = panel("txtnom_prod", "cemento a"),
     .theirs = on_item([](IN_ITEMS& item) { item.pvta_bs = 125; }),
     .in_another_process = false,
     .save = told(click("CMD_OK"), "Datos modificados  "),
     .stored =
         [](Tables& tables) {
             // The description has no bearing on the price, so these two merge, unlike unit and
             // price.
             return QStringList{shown(Number(cem(tables).pvta_bs)), cem(tables).nom_prod};
         },
     .after_refusal = {"125.00", "CEMENTO A"}},
    {.name = "AnUntouchedCityInSmallLettersIsNoChangeAndTheOtherUsersCityStands",
     .screen = supplier_screen,
     .first = on_supplier([](IN_PROV& supplier) { supplier.ciudad = "la paz"; }),
     .begin = panel("TXTnom_CCAMPO1", "ana"),
     .theirs = on_supplier([](IN_PROV& supplier) { supplier.ciudad = "ORURO"; }),
     .in_another_process = true,
     .save = told(click("CMD_OK"), "       Datos modificados  "),
     .stored =
         [](Tables& tables) {
             // The city is put into small letters before the screen opens, and the clerk changes
             // only the contact. If "la paz" against "LA PAZ" counted as an edit of the clerk's,
             // it would clash with ORURO. The contact itself was typed as "ana" and is stored in
             // capitals.
             const IN_PROV supplier = tables.table<IN_PROV>().all().front();
             return QStringList{supplier.ciudad, supplier.contacto};
         },
     .after_refusal = {"ORURO", "ANA"}},
    {.name = "AnUntouchedIdentityCardInSmallLettersIsNoChangeAndTheOtherUsersStands",
     .screen = staff_screen,
     .first = on_staff([](IN_PERSO& person) { person.ci = "123 lp"; }),
     .begin = panel("TXTnom_CCAMPO4", "Almacenero"),
     .theirs = on_staff([](IN_PERSO& person) { person.ci = "9988 CB"; }),
     .in_another_process = false,
     .save = told(click("CMD_OK"), "       Datos modificados  "),
     .stored =
         [](Tables& tables) {
             // The same rule on the staff screen: "123 lp" was not touched by the clerk, so the
             // other user's "9988 CB" stands beside the new post.
             const IN_PERSO person = tables.table<IN_PERSO>().all().front();
             return QStringList{person.ci, person.cargo};
         },
     .after_refusal = {"9988 CB", "Almacenero"}},
    {.name = "AnUntouchedDescriptionInSmallLettersIsNoChangeAndTheOtherUsersStands",
     .screen = item_screen,
     .first = on_item([](IN_ITEMS& item) { item.nom_prod = "cemento"; }),
     .begin = both(click("cmd_mod"), [](Clerk& clerk) { clerk.pick("cmbnom_unid", "PIEZA"); }),
     .theirs = on_item([](IN_ITEMS& item) { item.nom_prod = "CEMENTO DE B"; }),
     .in_another_process = false,
     .save = told(click("CMD_OK"), "Datos modificados  "),
     .stored =
         [](Tables& tables) {
             // Here the clerk does change the unit, but the other user changed the description and
             // not the price, so the unit is accepted as well.
             return QStringList{cem(tables).nom_prod, cem(tables).nom_unid};
         },
     .after_refusal = {"CEMENTO DE B", "PIEZA"}},
    {.name = "AMinimumTypedAgainAsTheGridShowsItIsNoChange",
     .screen = limit_screen,
     .first = on_item([](IN_ITEMS& item) { item.can_min = 2.345_d; }),
     .begin = cell(0, 4, "2.35"),
     .theirs = on_item([](IN_ITEMS& item) { item.can_max = 60; }),
     .in_another_process = false,
     .save = click("Command1"),
     .stored =
         [](Tables& tables) {
             // The column keeps three decimals and the grid shows two, so 2.345 appears as 2.35.
             // Typing 2.35 again is compared with the text shown: the minimum stays 2.345 and does
             // not become 2.350, and the other user's maximum of 60 stands.
             const IN_ITEMS item = cem(tables);
             return QStringList{shown(Number(item.can_min)), shown(Number(item.can_max))};
         },
     .after_refusal = {"2.345", "60.000"}},
    {.name = "OfTwoSuppliersAddedAtOnceTheSecondTakesTheNextCodeAndIsTold",
     .screen = supplier_screen,
     .begin =
         [](Clerk& clerk) {
             // The text is typed without naming a box, so it goes to wherever cmd_add leaves the
             // cursor.
             clerk.click("cmd_add");
             clerk.type("nueva");
         },
     .theirs =
         [](Tables& tables) {
             // Suppliers 1 and 2 exist, so 3 is the next code for both users. The other user takes
             // it first; the clerk's record is kept under 4, and the message gives both codes,
             // because the clerk may already have noted the 3.
             tables.write<IN_PROV>([](Write& write) { write.append(IN_PROV{3, "DE B"}); });
         },
     .in_another_process = true,
     .save = told(click("CMD_OK"),
                  "Otro usuario grabó antes el Código 3.\nEste registro se grabó con el Código 4."),
     .stored =
         [](Tables& tables) {
             QStringList names;
             // Listing every supplier shows that the later save neither replaced "DE B" nor left
             // two records with the code 3.
             for (const IN_PROV& supplier : tables.table<IN_PROV>().all())
                 names.append(QString::number(supplier.no_prov) + " " + supplier.nom_prov);
             return names;
         },
     .after_refusal = {"1 ANDINA", "2 BETA", "3 DE B", "4 nueva"}},
    {.name = "APriceTypedForAnItemThatWasDeletedIsRefusedAndTheOtherPricesStay",
     .screen = price_screen,
     .begin = both(cell(0, 5, "130"), cell(1, 5, "9")),
     .theirs =
         [](Tables& tables) {
             // The clerk has typed 130 for CEM in row 0 and 9 for FE in row 1. With CEM gone the
             // whole save is refused, so FE is still 0.00 in the table. In the grid FE moves up to
             // row 0 and keeps the 9.00, and pressing the button again is enough to store it.
             tables.write<IN_ITEMS>([](Write& write) {
                 write.remove(write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("CEM").value());
             });
         },
     .in_another_process = true,
     .save = click("Command1"),
     .refusal =
         "El Item CEM - CEMENTO fue borrado por otro usuario.\nNo se grabó nada: lo demás que escribió "
         "sigue en la grilla.",
     .stored =
         [](Tables& tables) {
             // The codes are trimmed so that padding in the column does not enter the comparison.
             QStringList items;
             for (const IN_ITEMS& item : tables.table<IN_ITEMS>().all())
                 items.append(item.cod_prod.trimmed() + " " + shown(Number(item.pvta_bs)));
             return items;
         },
     .after_refusal = {"FE 0.00"},
     .shows_as_stored = both(cell_shows(0, 0, "FE"), cell_shows(0, 5, "9.00")),
     .again = click("Command1"),
     .at_last = {"FE 9.00"}},
    {.name = "AnInvoiceNumberIsNotPutUnderTheSupplierThatTheOtherUserCorrected",
     .screen = entry_screen,
     .begin = editing(keys("txtNo_Fact", "999")),
     .theirs = correcting([](IN_GLOSA& header) { header.no_prov = 2; }),
     .in_another_process = true,
     .save = save_correction,
     .overtaken = "Proveedor",
     .now = "BETA",
     .stored =
         [](Tables& tables) {
             // An invoice number belongs to its supplier, so 999 typed for ANDINA must not pass
             // silently to BETA. The line repeats the number of the header, which is why it is
             // read too: 500 in both after the refusal, 999 in both at the end.
             const Document entry = load_document(tables, e_s_entry, 1, {});
             return QStringList{QString::number(entry.header.no_fact), QString::number(entry.header.no_prov),
                                QString::number(entry.lines.at(0).no_fact)};
         },
     .after_refusal = {"500", "2", "500"},
     .shows_as_stored = box_shows("TxtNom_Prov", "BETA"),
     .again = told(editing(both(keys("txtNo_Fact", "999"), save_correction)), "DATOS MODIFICADO  "),
     .at_last = {"999", "2", "999"}},
    {.name = "ALoginsRateOverTheOneThatAnotherUserStoredIsToldAsTheBoxShowsIt",
     .screen = nullptr,
     .begin =
         both(keys("txttasa", "7"), both(keys("txtusuario", "ADMIN\n"), keys("txtclave", first_password))),
     .theirs =
         [](Tables& tables) {
             // The message gives the stored rate as the login's box writes it, 6.99, although the
             // calendar would say 6.99000. The second attempt types only the rate again, not the
             // user or the password.
             tables.write<CN_TC>([](Write& write) { store_rate(write, {2016, 3, 15}, 6.99_d); });
         },
     .in_another_process = false,
     .save = click("CMD_ACEPTAR"),
     .overtaken = "Tipo de Cambio del 15/03/2016",
     .now = "6.99",
     .stored =
         [](Tables& tables) {
             return QStringList{text_of(rate_of(tables, {2016, 3, 15}))};
         },
     .after_refusal = {"6.99000"},
     .shows_as_stored = box_shows("txttasa", "6.99"),
     .again = both(keys("txttasa", "7"), click("CMD_ACEPTAR")),
     .at_last = {"7.00000"}},
    {.name = "AnExitsNumberIsNotPutUnderTheClientThatTheOtherUserCorrected",
     .screen = exit_screen,
     .begin = editing(keys("txtNo_Fact", "999")),
     .theirs =
         [](Tables& tables) {
             // Written out in full because `correcting` works on the entry only. The exit has a
             // client where the entry has a supplier, and the number typed for OBRA NORTE must not
             // go to OBRA SUR. The screen shows the client in TxtNom_Prov, the same box name as
             // the entry's supplier.
             const IN_GLOSA shown = exit_one(tables);
             IN_GLOSA typed = shown;
             typed.no_clie = 2;
             if (correct_header(tables, year_2016, Movement::exit, shown, typed))
                 throw std::runtime_error("the other user's correction is refused");
         },
     .in_another_process = true,
     .save = save_correction,
     .overtaken = "Destino (Cliente)",
     .now = "OBRA SUR",
     .stored =
         [](Tables& tables) {
             const IN_GLOSA header = exit_one(tables);
             return QStringList{QString::number(header.no_fact), QString::number(header.no_clie)};
         },
     .after_refusal = {"700", "2"},
     .shows_as_stored = box_shows("TxtNom_Prov", "OBRA SUR"),
     .again = told(editing(both(keys("txtNo_Fact", "999"), save_correction)), "DATOS MODIFICADO  "),
     .at_last = {"999", "2"}},
    {.name = "ASupplierThatAnotherUserDeletedIsSaidToBeGone",
     .screen = supplier_screen,
     .begin = panel("TXTnom_CCAMPO1", "ana"),
     .theirs =
         [](Tables& tables) {
             // Removes the very supplier that the clerk is editing. No stored record is left to
             // show, so the contact typed, now in capitals, stays in its box and the clerk leaves
             // with CMD_NOK. The list then holds "2 ": BETA's code, a space and an empty contact.
             tables.write<IN_PROV>([](Write& write) { write.remove(write.table<IN_PROV>().all().front()); });
         },
     .in_another_process = true,
     .save = click("CMD_OK"),
     .refusal = "El Código 1 fue borrado por otro usuario.\nNo se grabó nada.",
     .stored =
         [](Tables& tables) {
             QStringList suppliers;
             for (const IN_PROV& supplier : tables.table<IN_PROV>().all())
                 suppliers.append(QString::number(supplier.no_prov) + " " + supplier.contacto);
             return suppliers;
         },
     .after_refusal = {"2 "},
     .shows_as_stored = box_shows("TXTnom_CCAMPO1", "ANA"),
     .again = click("CMD_NOK"),
     .at_last = {"2 "}},
    {.name = "ADayWhoseRateTheOtherUserDeletedIsToldAsBlank",
     .screen = rate_calendar_screen,
     .begin = cell(14, 3, "6.97"),
     .theirs =
         [](Tables& tables) {
             // With the record gone there is no value to follow "Ahora dice:", so the case gives
             // the whole text of the message. The day without a rate reads as 0.00000 through
             // rate_of and as an empty cell in the grid, and the clerk's second save stores it
             // anew.
             tables.write<CN_TC>([](Write& write) {
                 write.remove(write.table<CN_TC>().find<&CN_TC::fecha>(Date{2016, 3, 15}).value());
             });
         },
     .in_another_process = false,
     .save = click("Cmd_Grabar"),
     .refusal =
         "Otro usuario cambió «Tipo de Cambio del 15/03/2016» mientras usted lo editaba.\nAhora está en "
         "blanco." +
         refusal_end,
     .stored =
         [](Tables& tables) {
             return QStringList{text_of(rate_of(tables, {2016, 3, 15}))};
         },
     .after_refusal = {"0.00000"},
     .shows_as_stored = cell_shows(14, 3, ""),
     .again = both(cell(14, 3, "6.97"), click("Cmd_Grabar")),
     .at_last = {"6.97000"}},
};

// Gives every case the same small company: two items, two suppliers, two clients, one person,
// three rates, and one entry and one exit already saved. Expected values throughout the cases are
// worked out from these figures, so a change here has to be followed there.
class TwoUsers : public InventoryTest, public testing::WithParamInterface<Case> {
protected:
    TwoUsers() {
        // CEM has 3 in stock at a price of 120, which makes the total of 360. Both documents below
        // move FE only, so these figures stay as written for the price and limit cases. FE starts
        // without price or limits, hence its 0.00.
        add<IN_ITEMS>({{.cod_prod = "CEM",
                        .nom_prod = "CEMENTO",
                        .nom_unid = "CAJA",
                        .cantidad = 3,
                        .importe_bs = 300,
                        .costo_bs = 100,
                        .pvta_bs = 120,
                        .imp_vta_bs = 360,
                        .can_min = 2,
                        .can_max = 50},
                       {.cod_prod = "FE", .nom_prod = "FIERRO", .nom_unid = "BARRA"}});
        add<IN_PROV>({{1, "ANDINA"}, {2, "BETA"}});
        add<IN_PERSO>({{1, "MAMANI", "QUISPE", "JUAN"}});
        // The 15th and 16th share a rate and the 17th differs. The case of date and rate depends
        // on that: 6.96 or 7.05 tells which date a rate came with.
        add<CN_TC>({{{2016, 3, 15}, 6.96_d}, {{2016, 3, 16}, 6.96_d}, {{2016, 3, 17}, 7.05_d}});
        // Brings in one FE for 10, which the exit below takes out at the same cost, so the entry
        // is saved first. Its number 1, invoice 500, supplier 1 and date of the 15th are what the
        // correction cases start from.
        Document entry{{.e_s = e_s_entry,
                        .no_orden = 1,
                        .f_r = f_r_invoice,
                        .no_fact = 500,
                        .fecha = {2016, 3, 15},
                        .tc = 6.96_d,
                        .ref = "CONCEPTO",
                        .no_fuente = 1,
                        .no_tmov = 1,
                        .no_prov = 1,
                        .no_empa = 1,
                        .no_empe = 1},
                       {{.cod_prod = "FE", .cantidad = 1, .imp_fac_bs = 10}}};
        // A refusal that is not empty means that nothing was saved, and the document cases would
        // then fail further on for a less obvious reason. EXPECT is used since gtest's fatal
        // assertions cannot be used in a constructor.
        const Verdict refusal = ::save_document(tables, year_2016, Movement::entry, entry).refusal();
        EXPECT_FALSE(refusal) << refusal->text.toStdString();
        add<IN_CLIE>({{1, "OBRA NORTE"}, {2, "OBRA SUR"}});
        Document exit{{.e_s = e_s_exit,
                       .no_orden = 1,
                       .no_fact = 700,
                       .fecha = {2016, 3, 15},
                       .tc = 6.96_d,
                       .ref = "SALIDA",
                       .no_tmov = 1,
                       .no_clie = 1,
                       .no_empa = 1,
                       .no_empe = 1},
                      {{.cod_prod = "FE", .cantidad = 1, .costo_bs = 10, .importe_bs = 10}}};
        const Verdict exit_refusal = ::save_document(tables, year_2016, Movement::exit, exit).refusal();
        EXPECT_FALSE(exit_refusal) << exit_refusal->text.toStdString();
    }

    /// The other user's save, with tables of their own.
    void their_save(const Case& case_) {
        // The separate Tables object keeps the other user's view apart from that of the fixture's
        // `tables`, even within one process. An exception from the change leaves through the test
        // and fails it.
        if (!case_.in_another_process) {
            Tables theirs(folder);
            return case_.theirs(theirs);
        }
        // The child begins as a copy of the test, with the clerk's screen in its memory, but it
        // opens tables of its own and shares only the files. It must not return from this
        // function, or a second copy of the test would run on.
        const pid_t user = fork();
        if (user == 0) {
            // The inner scope matters: `theirs` is destroyed at its end, before _exit, which runs
            // no destructors. Catching everything keeps an exception from unwinding into the
            // child's copy of the test framework.
            try {
                Tables theirs(folder);
                case_.theirs(theirs);
            } catch (...) {
                _exit(1);
            }
            // _exit and not exit, so that the child does not run the exit handlers or flush the
            // buffered output that it inherited from the parent.
            _exit(0);
        }
        // Starts at -1 so that a failed fork is noticed: waitpid would then find no child and
        // leave the value alone. Zero comes only from a child that ended normally with status 0;
        // the _exit(1) above gives 256.
        int status = -1;
        waitpid(user, &status, 0);
        ASSERT_EQ(status, 0);
    }
};

TEST_P(TwoUsers, OneChangeOverTheOtherIsRefusedAndChangesApartBothStand) {
    const Case& case_ = GetParam();
    // Before the screen opens, so that the screen loads this state and the clerk's edit starts
    // from it.
    if (case_.first) case_.first(tables);
    if (case_.screen) {
        open(case_.screen());
    } else {
        start();
    }
    // The order makes the conflict: the clerk's screen has loaded the record and holds an unsaved
    // edit when the other user saves, and only then does the clerk save.
    case_.begin(clerk);
    their_save(case_);
    case_.save(clerk);
    // Neither a box nor a text was given, so both changes are expected in the table. Any
    // confirmation was already taken by the case's own save step.
    if (case_.overtaken.isEmpty() && case_.refusal.isEmpty()) {
        EXPECT_EQ(case_.stored(tables), case_.after_refusal);
        return;
    }
    clerk.photograph("overtaken");
    // A text given whole goes first; otherwise the message is built from the box and its value.
    // For the first case that is «Fecha», then "Ahora dice: 17/03/2016", then the common ending.
    EXPECT_EQ(clerk.take_message(), !case_.refusal.isEmpty()
                                        ? case_.refusal
                                        : "Otro usuario cambió «" + case_.overtaken +
                                              "» mientras usted lo editaba.\nAhora dice: " + case_.now +
                                              refusal_end);
    EXPECT_EQ(case_.stored(tables), case_.after_refusal) << "nothing of the clerk's is stored";
    // Looks at the screen after the message is taken and before the clerk types again, which is
    // the moment when it must show what the next attempt will be measured against.
    case_.shows_as_stored(clerk);

    // The clerk goes on from the record as it is stored now, and is not refused again.
    case_.again(clerk);
    // Holds the clerk's second change together with what the other user saved and the clerk left
    // alone, as in "999" under supplier 2.
    EXPECT_EQ(case_.stored(tables), case_.at_last);
}

/// The fields of a table's first record whose bytes differ between two copies of its file.
QStringList fields_that_differ(const QByteArray& before, const QByteArray& after) {
    // Reads two bytes, low byte first. The casts to uchar are needed because char may be signed,
    // and a byte of 128 or more would then spoil the sum.
    const auto word = [](const QByteArray& bytes, int at) {
        return static_cast<uchar>(bytes[at]) | static_cast<uchar>(bytes[at + 1]) << 8;
    };
    EXPECT_EQ(before.size(), after.size()) << "no record is added";
    // Bytes 8 and 9 of a DBF header give its length, which is also where the first record starts.
    // The header itself is left out of the comparison.
    const int first_record = word(before, 8);
    QStringList fields;
    int offset = 1; // after the deletion mark
    // Field descriptors are 32 bytes each, start at byte 32 and end with a carriage return. The
    // name fills the first 11 bytes, padded with zeros, and the length is in byte 16. Offsets add
    // up from the lengths: a first field of 4 bytes at offset 1 puts the next at 5.
    for (int at = 32; before[at] != '\r'; at += 32) {
        const int length = static_cast<uchar>(before[at + 16]);
        if (before.mid(first_record + offset, length) != after.mid(first_record + offset, length))
            fields.append(QString::fromLatin1(before.mid(at, 11)).remove(QChar(0)));
        offset += length;
    }
    // The deletion mark precedes the fields and has no descriptor, so a change in it is listed as
    // "*".
    if (before[first_record] != after[first_record]) fields.append("*");
    return fields;
}

// Uses the parameterised fixture as a plain one, which gtest allows as long as GetParam is not
// called. It looks at bytes and not at values, to catch a save that rewrites untouched texts in
// capitals or with other padding.
TEST_F(TwoUsers, ASaveOverTextsInSmallLettersChangesOnlyTheBytesOfTheFieldTyped) {
    // Each row leaves texts in small letters in one table, then has the clerk change a single
    // other field on that table's screen. `changed` names the columns whose bytes may differ, as
    // the table's own header spells them.
    const struct {
        ScreenMaker (*screen)();
        const char* table;
        Change first;
        Step change;
        QStringList changed;
    } saves[] = {
        {supplier_screen,
         "IN_PROV",
         on_supplier([](IN_PROV& supplier) {
             // Three texts are lowered at once, and one of them, the name, is in a box that the
             // panel can edit; only the contact may differ afterwards.
             std::tie(supplier.nom_prov, supplier.dir, supplier.ciudad) =
                 std::tuple("andina", "calle 1", "la paz");
         }),
         both(panel("TXTnom_CCAMPO1", "ana"), click("CMD_OK")),
         {"CONTACTO"}},
        {staff_screen,
         "IN_PERSO",
         on_staff([](IN_PERSO& person) {
             std::tie(person.ap_pat, person.ap_mat, person.ci) = std::tuple("mamani", "quispe", "123 lp");
         }),
         both(panel("TXTnom_CCAMPO4", "Almacenero"), click("CMD_OK")),
         {"CARGO"}},
        {item_screen,
         "IN_ITEMS",
         on_item([](IN_ITEMS& item) { item.nom_prod = "cemento"; }),
         [](Clerk& clerk) {
             // Written as a script because the unit is picked from a list, which `panel` cannot
             // do: it fills a box with text.
             clerk.click("cmd_mod");
             clerk.pick("cmbnom_unid", "PIEZA");
             clerk.click("CMD_OK");
         },
         {"NOM_UNID"}},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.table);
        // Has to come before the first copy of the file is read, or the lowered texts would be
        // counted among the clerk's changes.
        save.first(tables);
        const QString path = dbf::table_path(folder, save.table);
        const QByteArray before = read_file(path);
        open(save.screen());
        save.change(clerk);
        // The wording is not compared here, but the message has to be taken before the window can
        // be closed and the next screen opened.
        clerk.take_message();
        // The file is read a second time only now, after the save, and set against the copy made
        // before the screen opened. Opening the screen is therefore covered too: it must not alter
        // the record either.
        EXPECT_EQ(fields_that_differ(before, read_file(path)), save.changed);
        clerk.close_window();
    }
}

// Names each test after its case, so a failure reads as the rule that was broken and not as an
// index.
INSTANTIATE_TEST_SUITE_P(Screens, TwoUsers, testing::ValuesIn(cases),
                         [](const auto& case_) { return std::string(case_.param.name); });

} // namespace
