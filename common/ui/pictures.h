#pragma once

// Pictures by file name. One is taken from the installation's `bmp` or `bmp_fc` when it is there;
// otherwise the built-in icon that pictures.txt names for it stands in.

#include <QIcon>
#include <QLabel>

void use_pictures_of(const QString& root_folder);

/// Null when the installation does not have it.
QPixmap installed_picture(const QString& name);

QIcon picture(const QString& name);

/// A decoration: the installed picture at its own size, or its stand-in `size` pixels wide.
QLabel* picture_label(const QString& name, int size);
