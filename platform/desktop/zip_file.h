#pragma once

#include "platform/dbf/disk.h"

#include <QFileInfo>

/// Packs the files under their bare names. The archive is flushed and then takes the place of `path` in one
/// step; a Failure leaves nothing changed.
void write_zip(const QString& path, const QFileInfoList& files, const dbf::Progress& progress);
