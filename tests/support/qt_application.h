#pragma once

#include <QApplication>

namespace tarvio::test {

// The one application object every window test needs, made on first use and kept for the run.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "tarvio";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr)
        new QApplication(argc, argv);
}

} // namespace tarvio::test
