/*
 * Gives the tests of pending documents a known stock to start from and checks, after each of them,
 * that it is as it was. The constructor runs before the test body and TearDown after it, so a
 * derived fixture needs to call neither.
 */
#pragma once

#include "inventory/pending/screens/pending_screens.h"
#include "tests/driver/inventory_test.h"

/// A small catalogue, and a rate for today. No test of a pending document may leave a trace on the stock.
class PendingTest : public InventoryTest {
protected:
    PendingTest() {
        add<IN_ITEMS>({
            {.cod_prod = "CEM",
             .nom_prod = "CEMENTO PORTLAND IP-30, BOLSA DE 50 KG, PUESTO EN OBRA",
             .nom_unid = "BOLSA",
             .cantidad = 10,
             .importe_bs = 425,
             .costo_bs = 42.5_d,
             .pvta_bs = 55.55_d},
            {.cod_prod = "CLAVO",
             .nom_prod = "CLAVO DE 2 PULGADAS",
             .nom_unid = "PIEZA",
             .cantidad = 10,
             .importe_bs = 10,
             .costo_bs = 1,
             .pvta_bs = 2,
             .rcantidad = 5},
            {.cod_prod = "FLETE",
             .nom_prod = "FLETE",
             .nom_unid = "VIAJE",
             .pvta_bs = 100,
             .scontrol = 1,
             .cod_fijo = 1},
        });
        add<CN_TC>({{now.date(), 6.96_d}});
    }

    void TearDown() override {
        // CEM is the record read here, being the first one added: a test may append items, but not
        // put one before it.
        EXPECT_EQ(stored<IN_ITEMS>().front().cantidad, 10);
        EXPECT_EQ(stored<IN_ITEMS>().front().importe_bs, 425);
        EXPECT_TRUE(stored<IN_TRANS>().empty());
    }

    void set_counters(Whole order, Whole proforma) {
        tables.write<FC_CODIG>(
            [&](Write& write) { write.set<&FC_CODIG::no_oc, &FC_CODIG::no_p>(1, order, proforma); });
    }

    // The code must be that of a stored item, since the record found is used at once.
    void delete_item(const QString& code) {
        tables.write<IN_ITEMS>(
            [&](Write& write) { write.remove(*write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code)); });
    }
};
