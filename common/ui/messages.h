#pragma once

#include "common/data/refusal.h"

#include <QWidget>
#include <functional>

/// A message box with an OK button.
void tell(QWidget* parent, const QString& text, const QString& title, Icon icon = Icon::none);

/// A Sí/No question whose default is No.
bool confirm(QWidget* parent, const QString& text, const QString& title, Icon icon = Icon::question);

/// The one place where failures are caught. Everything that Qt calls back runs through it, so that no
/// exception meets the event loop. False when the action failed, and the user has then been told why.
bool guarded(QWidget* parent, const std::function<void()>& action);
