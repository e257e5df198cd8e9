#pragma once

class QWidget;

/// Stands outside the life cycle: it opens at any time and touches neither menu nor tables.
void show_about_window(QWidget* main_window);
