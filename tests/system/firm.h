#pragma once

#include "tests/driver/inventory_test.h"

/// A firm that works both programs through their real menus and windows. It begins with an installation
/// that has no company.
class Firm : public InventoryTest {
protected:
    struct Line {
        QString code;
        QString quantity;
        QString amount; ///< the invoiced total of a purchase, the unit price of a sale
    };
    using Lines = std::vector<Line>;

    Firm();

    // The launcher, from the programs' folder of the installation. Each of these starts it and sees it end.

    void start_launcher();

    /// Always under the same name, with the fiscal year 2016.
    void create_company();
    /// Accepts the same form, and leaves what follows to the caller.
    void try_to_create_company();
    /// To the first company.
    void add_next_year();
    /// Accepts the same form, and leaves what follows to the caller.
    void try_to_add_next_year();

    // The inventory program. All but the first begin and end at its menu.

    /// `year_folder` is relative to the root folder.
    void enter(const QString& year_folder);
    void leave_without_backup();

    // Documents are dated `now`. Each answers with the number it was saved under.

    QString save_entry(const Lines& lines);
    /// Types the entry that save_entry does and saves it, and answers what the clerk is then told.
    QString try_entry(const Lines& lines);
    QString save_exit(const Lines& lines);
    QString save_sale(const Lines& lines);
    QString save_order(const Line& line);
    QString save_proforma(const QString& new_client, const QString& nit, const Line& line);

    /// Three items and their parties; purchases on 10 February and 15 June; on 20 September an exit, a sale,
    /// an order and a pro-forma. That leaves 100 CEM at 46.40, 25 FE at 65.25 and no CLAVO.
    void trade_for_a_year();

    /// Runs a report screen as it opens, and gives the text of its pages with every run of blanks as one.
    QString report(const QString& screen, const QString& layout, const QString& button = "CMD_OK");
    QString kardex_of(const QString& code);

    /// Clicks the screen's own "Salir", "Cancelar" or "No ahora".
    void close_screen();
    /// To the question in front. Its wording is for the tests of its own screen.
    void say_yes();

    ScratchFolder programs;

private:
    void fill_new_company();
    void accept_upkeep_form();
    void begin_document(const QString& screen, const QString& type);
    void choose_first(const QString& button);
    void type_lines(const Lines& lines);
    QString save_document(const QString& number_box = "txtNo_orden");
};
