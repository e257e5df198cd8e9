#pragma once

#include "platform/desktop/drive.h"

/// A first installation makes the account ADMIN, and so needs its password.
bool is_first_installation(const Drive& drive);

/// Lays down what is missing of the folder tree, the register and the template, and copies the inventory
/// program from `built_folder` to every place that marks a year. The programs themselves go to
/// `programs_folder`, which the group cannot write, with the setting that names the root. No existing table
/// is touched, and an installation that was cut short is finished by running it again. Only a first
/// installation uses the password.
void install(const Drive& drive, const QString& built_folder, const QString& programs_folder,
             const QString& admin_password);

/// What is wrong with a password for ADMIN; empty when nothing is.
QString password_fault(const QString& password);
