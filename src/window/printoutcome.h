#pragma once

#include <QString>

// What the print system said of the job that just ended on this thread: its
// own error text when it lost the job, or an empty text when it took it. Qt
// ends a job without telling whether CUPS accepted it.
QString PrintSystemError();
