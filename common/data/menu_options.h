/*
 * Two compile-time tables describe the menu: one names the pop-ups, the other lists the entries
 * inside them. An option joins its pop-up by repeating that pop-up's name, and its bar places it
 * there, so neither table holds an index into the other. Both tables go through the pop-ups in the
 * same sequence, and within one pop-up the bars only rise. Being inline constexpr, the tables are
 * shared by all source files that include them.
 */
#pragma once

// The working menu. The menu bar, the rows of CN_OPCIO and the rights strings of every stored account all
// follow this order, so it must not change.

#include <array>

// The name is the key that MenuOption::popup repeats. The compiler does not match the two, so
// renaming a pop-up means changing each of its options too.
struct MenuPopup {
    const char* name;
    const char* prompt;
    const char* picture;
};

// Rights go by the place in menu_options, not by bar or screen: in_item3 has bar 1 but index 7, so
// its rights position is 8. A row inserted above it would make that 9 and shift every later option
// as well.
struct MenuOption {
    // Compare this with MenuPopup::name as text: == on two const char* compares addresses, and
    // equal literals need not share one.
    const char* popup;
    // In in_mov the bars run 1, 3, 4, 6, 7, 9, 11, so 2, 5, 8 and 10 are separators.
    int bar;             ///< place in the pop-up; a number that is skipped is a separator
    const char* prompt;  ///< '&' stands before the access key
    const char* picture; ///< empty when it has none
    const char* screen;
};

// std::to_array takes the length from the rows, so there is no count to keep in step.
inline constexpr auto menu_popups = std::to_array<MenuPopup>({
    {"in_mov", "Movimientos", "VUR_MOVIMIENTO.bmp"},
    {"in_item", "Items", "ITEMS.BMP"},
    {"in_pv_pr", "Cliente/Proveedor/Personal", "VUR_USERS.bmp"},
    {"in_arch", "Tipos de Movimiento", "ARCHIVOS.GIF"},
    {"in_rep", "Reportes", "VUR_CONF_IMPR.bmp"},
    {"utilidad", "Utilidades", "reporte.bmp"},
    {"in_otro", "Otros", "requestcallback.gif"},
});

/// An option's rights position is its index plus one.
inline constexpr auto menu_options = std::to_array<MenuOption>({
    {"in_mov", 1, "Orden de Compra ", "", "in_oc"},
    {"in_mov", 3, "Entrada al almacén ", "VUR_ENTRADA.bmp", "in_orden"},
    {"in_mov", 4, "Salida del Almacén ", "VUR_SALIDA.bmp", "in_pedid"},
    {"in_mov", 6, "Modificacion de ENTRADAS AL ALMACEN ", "VUR_MODI_ENT.bmp", "in_ord_m"},
    {"in_mov", 7, "Modificacion de SALIDAS DEL ALMACEN ", "VUR_MODI_SAL.bmp", "in_ped_m"},
    {"in_mov", 9, "Proformas ", "", "fc_p"},
    {"in_mov", 11, "Ventas ", "In_Vendedor.bmp", "in_ventas"},
    {"in_item", 1, "&Items", "ITEM.GIF", "in_item3"},
    {"in_item", 2, "Cate&Gorias", "CATE.BMP", "in_cate"},
    {"in_item", 3, "&Sub Categorias", "SCATE.BMP", "in_scate"},
    {"in_item", 4, "&Unidad de Manejo", "VUR_unidad.bmp", "in_unid"},
    {"in_item", 6, "&Precio de Venta", "CASH2.BMP", "in_pvta"},
    {"in_item", 7, "&Cantidad Min. Max.", "MIN_MAX.BMP", "in_minmx"},
    {"in_pv_pr", 1, "&Cliente", "CLIENTE.BMP", "in_clie"},
    {"in_pv_pr", 2, "&Proveedor", "getpayrollupdates.gif", "in_prov"},
    {"in_pv_pr", 3, "Pe&Rsonal", "PERSONAL.gif", "in_perso"},
    {"in_arch", 1, "Tipos de &Ingreso", "ingresos.bmp", "in_tent"},
    {"in_arch", 2, "Tipos de &Egreso", "egresos.bmp", "in_tsal"},
    {"in_rep", 1, "Reporte &Diario Entradas y Salidas", "VUR_PRINTER2.bmp", "in_e_s_p"},
    {"in_rep", 2, "Reporte Diario &Ventas", "", "in_rventas"},
    {"in_rep", 3, "Reporte de Kardex &Físico Valorado ", "cp_prn_s.bmp", "in_kardex"},
    {"in_rep", 4, "Resumen del &Kardex ", "REPORTE2.gif", "in_rkard"},
    {"in_rep", 5, "Reporte General", "reporte1.gif", "in_catys"},
    {"in_rep", 7, "Reporte de Entradas y Salidas", "printchecks.gif", "in_eys"},
    {"in_rep", 9, "Varios reportes de Cliente, Proveedor y Personal", "REPORTE3.GIF", "in_p_varios"},
    {"in_rep", 11, "Reporte de salida de items (destinos)", "printinvoices.gif", "in_pers_det"},
    {"in_rep", 13, "Reporte de Substancias Controladas", "printinvoices.gif", "in_scontrolada"},
    {"in_rep", 15, "Consulta Saldo", "printinvoices.gif", "in_consulta"},
    {"utilidad", 1, " Tipo de Cambio", "VUR_DOLAR.BMP", "cn_tc"},
    {"utilidad", 2, " Indice UFV ", "VUR_UFV.BMP", "cn_ufv"},
    {"utilidad", 4, " Nuevo usuario", "VUR_NEW_USUARIO.BMP", "cn_llave"},
    {"utilidad", 5, " Acceso a usuario ", "VUR_ACCESOU.BMP", "cn_usuar"},
    {"utilidad", 7, " Respaldo de la Información (BACKUP)", "VUR_RESPALDO.BMP", "cn_backn"},
    {"utilidad", 9, " Importa Datos de la Ver. anterior, Recuperación de los Datos de Resguardo (BACKUP)  ",
     "VUR_IMPORTA.BMP", "in_ddos"},
    {"in_otro", 1, "Inicializar Inventario ", "INI_GEST.GIF", "in_inic"},
    {"in_otro", 3, "Actualización del Inventario  ", "onlinebankingcenter.gif", "in_actpu"},
    {"in_otro", 5, " Tipo de Codificación ", "CODIGO_IN.BMP", "in_codigos"},
});
