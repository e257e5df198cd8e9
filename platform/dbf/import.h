#pragma once

#include "platform/dbf/disk.h"

namespace dbf {

class TableFile;

/// Within a transaction: replaces the records of `target` by the live ones of the table file at
/// `source_path`, field by field by name. Fields that the source lacks stay empty, unless required. Every
/// value is checked; one that is damaged or does not fit throws a Failure that names the file, the record and
/// the field.
void import_table(TableFile& target, const QString& source_path, const Progress& progress,
                  const std::vector<std::string_view>& required_fields = {});

} // namespace dbf
