#pragma once

class QWidget;

// Lets screen readers see the table through TableAccessible, and leaves out
// the widgets given to HideFromScreenReaders. Safe to call more than once.
void InstallAccessibility();

// For a widget whose text another control already tells (a caption that a
// readout's name repeats), or that tells nothing a listener can use.
void HideFromScreenReaders(QWidget *Widget);
