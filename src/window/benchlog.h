#pragma once

// For the repair window's benchmark only: when the environment variable
// ISO8859_2_TABLE_REPAIR_LOG names a file, moments and paint times are
// written to it, one "WHAT VALUE" a line: "first-lines" and "repaired"
// with the time in nanoseconds since the epoch, "frame" with the time a
// paint of the panes took, in microseconds.
bool BenchLogging();
void BenchLogTime(const char *What);
void BenchLogValue(const char *What, long long Value);
