#include "gui/main/program_icon.h"
#include "support/qt_application.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

TEST(ProgramIcon, IsTheDesktopsMarkAtEverySizeAWindowAsksFor) {
    tarvio::test::EnsureApplication();
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    // Each size drawn for itself, none scaled from another.
    const QList<QSize> drawn{{16, 16}, {22, 22}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    EXPECT_EQ(icon.availableSizes(), drawn);
    for (const int size : {16, 32, 64}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The rounded tile leaves the corner clear; below the gauge's hub its face is white, on
        // the blue tile.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_GT(image.pixelColor(size / 2, size * 26 / 64).lightness(), 200) << size;
        EXPECT_LT(image.pixelColor(size / 8, size / 2).lightness(), 100) << size;
    }
}

} // namespace
} // namespace tarvio::gui::test
