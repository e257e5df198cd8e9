#pragma once

#include "inventory/documents/rules/saving.h"
#include "tests/driver/inventory_test.h"

/// A year with what a first document needs: two items without stock, a supplier, a client, two members of
/// the staff, and today's rate.
class Warehouse : public InventoryTest {
protected:
    explicit Warehouse(Period period = {{2016, 1, 1}, {2016, 12, 31}}) : InventoryTest(period) {
        add<IN_ITEMS>(
            {{.cod_prod = "CEM", .nom_prod = "CEMENTO PORTLAND IP-30 BOLSA DE 50 KG", .nom_unid = "BOLSA"},
             {.cod_prod = "FE", .nom_prod = "FIERRO CORRUGADO DE 3/8", .nom_unid = "BARRA"}});
        add<IN_PROV>({{1, "Importadora Andina Ltda."}});
        add<IN_CLIE>({{1, "Constructora Illimani"}});
        add<IN_PERSO>({{1, "MAMANI", "QUISPE", "JUAN"}, {2, "PEÑA", "ROJAS", "MARÍA"}});
        add<CN_TC>({{now.date(), 6.96_d}});
    }

    IN_ITEMS item(const QString& code) {
        return tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code).value();
    }

    /// Quantity, value and average cost.
    using Stock = std::tuple<Decimal<2>, Decimal<3>, Decimal<6>>;
    Stock stock(const QString& code) {
        const IN_ITEMS found = item(code);
        return {found.cantidad, found.importe_bs, found.costo_bs};
    }

    void set_stock(const QString& code, Decimal<2> quantity, Decimal<6> cost, Decimal<2> price = 0) {
        tables.write<IN_ITEMS>([&](Write& write) {
            auto found = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code).value();
            found.cantidad = quantity;
            found.costo_bs = cost;
            found.importe_bs = multiply<3>(quantity, cost);
            found.pvta_bs = price;
            write.update(found);
        });
    }

    /// One that passes every check, if its lines do.
    Document document(Movement movement, std::vector<IN_TRANS> lines) const {
        const bool entry = movement == Movement::entry;
        return {{.e_s = kind_of(movement),
                 .no_orden = 1,
                 .f_r = movement == Movement::exit ? QString{} : f_r_invoice,
                 .no_fact = 500,
                 .fecha = now.date(),
                 .tc = 6.96_d,
                 .ref = "OBRA",
                 .no_fuente = movement != Movement::sale,
                 .no_tmov = 1,
                 .no_prov = entry,
                 .no_clie = !entry,
                 .no_empa = 1,
                 .no_empe = 2},
                std::move(lines)};
    }

    /// Saves as another user would. Gives the refusal's text, or nothing.
    QString store(Movement movement, Document typed) {
        const Verdict refusal = save_document(tables, year, movement, typed).refusal();
        return refusal ? refusal->text : QString{};
    }

    /// Enter on a party's or person's button, then that row of its look-up, then on to the next control.
    void choose_by_keyboard(int row) {
        clerk.type("\n\n");
        for (int step = 0; step < row; ++step) clerk.press(Qt::Key_Down);
        clerk.press(Qt::Key_Left);
        clerk.type("\n\t");
    }

    /// On the entry screen, from "Adicionar" to the first line's code, without the mouse.
    void type_invoiced_header() {
        clerk.type("\n \n4521\n\n\ncompra de marzo\n");
        clerk.press(Qt::Key_Down);
        clerk.type("\n\n\n");
        clerk.press(Qt::Key_Left);
        clerk.type("\n\t\nm\np\n");
    }

    /// "Guardar", and Sí to its question.
    void save() {
        clerk.press(Qt::Key_G, Qt::AltModifier);
        clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
    }
    void save_new() {
        save();
        clerk.expect_message("Datos Grabados  ", "Inventario");
    }
    void correct_document_number(const QString& number) {
        clerk.press(Qt::Key_E, Qt::AltModifier);
        clerk.type(number + "\n");
        save();
        clerk.expect_message("DATOS MODIFICADO  ", "Inventario");
    }

    const Globals year{.fecha_inie = {2016, 1, 1}, .fecha_fine = {2016, 12, 31}, .p_cf_ivae = 13};
};
