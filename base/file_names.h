#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

/// `folder`/`names`, where `names` is one name or several joined by slashes or backslashes. Each is
/// matched without regard to case, on every system; one that does not exist is kept as written.
QString path_in(const QString& folder, const QString& names);

/// Whether `name` can only mean an entry of the folder it is looked up in.
bool is_plain_name(const QString& name);
