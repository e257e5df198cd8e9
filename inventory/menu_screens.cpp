#include "inventory/menu_screens.h"

#include "inventory/catalogue/screens/code_masters.h"
#include "inventory/shell/screens/account_screens.h"

ScreenTable menu_screens() {
    return {
        // Movimientos

        // Items
        {"in_cate", category_screen()},
        {"in_unid", unit_screen()},

        // Cliente/Proveedor/Personal

        // Tipos de Movimiento

        // Reportes

        // Utilidades
        {"cn_llave", new_user_screen()},
        {"cn_usuar", rights_screen()},

        // Otros

        // Salir
    };
}
