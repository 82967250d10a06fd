#pragma once

#include <functional>

class QWidget;

// Runs Then once Window's first frame has been painted and handed to the
// display: for work the first frame does not need.
void AfterFirstFrame(QWidget *Window, std::function<void()> Then);

// For the start-up benchmark only: when the environment variable
// ISO8859_2_TABLE_FIRST_FRAME_LOG names a file, the time of Window's first
// frame is written to it, in nanoseconds since the epoch.
void LogFirstFrame(QWidget *Window);
