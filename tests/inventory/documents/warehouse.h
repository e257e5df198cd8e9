#pragma once

#include "tests/driver/inventory_test.h"

/// A year with what a first document needs: two items without stock, a supplier, a client, two members of
/// the staff, and today's rate.
class Warehouse : public InventoryTest {
protected:
    Warehouse() {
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

    /// "Guardar", and Sí to its question.
    void save() {
        clerk.press(Qt::Key_G, Qt::AltModifier);
        clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
    }
};
