#pragma once

// The rows that are peaks of memory. Each job is done on the real screens by a process of its own, and the
// largest peak counts: that of the whole program, with its windows and libraries.

#include "bench/measure.h"
#include "bench/year.h"

/// In megabytes. Each job's figure goes to the standard error.
double report_memory(const Year& year);
double bulk_memory(const Year& year);

/// The benchmark's own program is started with this option, a drive and the name of a job.
inline const QString job_option = QStringLiteral("--job");
/// Does the job and gives this process's peak.
double do_job(const Year& year, const QString& name);
