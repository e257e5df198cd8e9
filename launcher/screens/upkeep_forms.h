#pragma once

// The modal forms that the chooser opens. Each answers whether it has done its work, after which the launcher
// ends.

#include "common/data/tables.h"

class QWidget;

bool cn_add_emp(QWidget* chooser, Tables& root);
bool cn_add_gest(QWidget* chooser, Tables& root, const QString& code);
bool cn_mod_emp(QWidget* chooser, Tables& root, const QString& code);
bool cn_del_emp(QWidget* chooser, Tables& root, const QString& code);
bool cn_act_ver(QWidget* chooser);
