/*
 * Pairs the menu's option keys with what makes their screens, and gives the table to main, which
 * passes it on to run_inventory. The entries hold makers, not screens: sale_screen(), for one, is
 * called without the Globals and window that the SaleScreen constructor needs, so the screen
 * itself can only be built later. Adding a screen takes the header that declares its maker and one
 * entry here.
 */
#include "inventory/menu_screens.h"

#include "inventory/catalogue/screens/code_masters.h"
#include "inventory/catalogue/screens/figure_screens.h"
#include "inventory/catalogue/screens/item_code_screen.h"
#include "inventory/catalogue/screens/item_screen.h"
#include "inventory/catalogue/screens/sub_categories.h"
#include "inventory/documents/screens/document_screens.h"
#include "inventory/modification/screens/modification_screen.h"
#include "inventory/parties/screens/party_screens.h"
#include "inventory/pending/screens/pending_screens.h"
#include "inventory/reports/screens/balance_screens.h"
#include "inventory/reports/screens/kardex_screen.h"
#include "inventory/reports/screens/listing_screens.h"
#include "inventory/reports/screens/stock_query_screen.h"
#include "inventory/shell/screens/account_screens.h"
#include "inventory/utilities/screens/backup_screens.h"
#include "inventory/utilities/screens/calendar_screens.h"
#include "inventory/utilities/screens/initial_inventory_screen.h"
#include "inventory/utilities/screens/stock_update_screen.h"
#include "inventory/utilities/screens/table_import_screen.h"

// The keys are plain strings that the compiler cannot check against the screens, and some differ
// by little: in_orden is the entry and in_ord_m its modification, in_pedid is the exit and
// in_ped_m its modification, cn_backn is the backup and cn_backs the way out. Each key stands here
// once, and a new one must not repeat another. The sale's key, in_ventas, is also the name that
// SaleScreen declares.
ScreenTable menu_screens() {
    return {
        // Movimientos
        {"in_oc", order_screen()},
        {"fc_p", proforma_screen()},
        {"in_orden", entry_screen()},
        {"in_ord_m", entry_modification_screen()},
        {"in_ped_m", exit_modification_screen()},
        {"in_pedid", exit_screen()},
        {"in_ventas", sale_screen()},

        // Items
        {"in_item3", item_screen()},
        {"in_cate", category_screen()},
        {"in_scate", sub_category_screen()},
        {"in_unid", unit_screen()},
        {"in_pvta", price_screen()},
        {"in_minmx", limit_screen()},

        // Cliente/Proveedor/Personal
        {"in_clie", client_screen()},
        {"in_prov", supplier_screen()},
        {"in_perso", staff_screen()},

        // Tipos de Movimiento
        {"in_tent", entry_type_screen()},
        {"in_tsal", exit_type_screen()},

        // Reportes
        {"in_e_s_p", daily_listing_screen()},
        {"in_rventas", daily_sales_screen()},
        {"in_kardex", kardex_screen()},
        {"in_rkard", kardex_summary_screen()},
        {"in_catys", period_balance_screen()},
        {"in_consulta", stock_query_screen()},
        {"in_scontrolada", controlled_kardex_screen()},
        {"in_eys", document_summary_screen()},
        {"in_p_varios", grouped_listings_screen()},
        {"in_pers_det", destinations_screen()},

        // Utilidades
        {"cn_tc", rate_calendar_screen()},
        {"cn_ufv", ufv_calendar_screen()},
        {"cn_llave", new_user_screen()},
        {"cn_usuar", rights_screen()},
        {"cn_backn", backup_screen()},
        {"in_ddos", table_import_screen()},

        // Otros
        {"in_codigos", item_code_screen()},
        {"in_inic", initial_inventory_screen()},
        {"in_actpu", stock_update_screen()},

        // Salir
        {"cn_backs", leave_screen()},
    };
}
