#pragma once

namespace tarvio::print {

// Fonts and paint devices need Qt's application object. A program without windows gets one on
// first use, on the offscreen platform unless QT_QPA_PLATFORM names another, kept for the run;
// a program that has its own keeps it. Qt's debug and warning messages are then kept off
// standard error.
void EnsureGuiApplication();

} // namespace tarvio::print
