#pragma once

#include "launcher/rules/company_register.h"

class QWidget;

/// Shows the chooser until it is closed. Nothing when the launcher is to end.
std::optional<ChosenYear> main1p(QWidget* main_window, Tables& root);
