// The ND with the default configuration, drawn on pixels by its render
// thread while the shared data block turns the mode selector.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/png_file.h"
#include "zentra/nd/nd_display.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

constexpr int kSize = 500;

bool lit(gfx::Argb c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) > 200; }

TEST(NdPicture, EachModeOnTheRenderThread) {
    host::SharedData block{};
    setSharedData(&block);
    gfx::Bitmap bitmap(kSize, kSize, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> graphics;
    ASSERT_EQ(gfx::Graphics::create(&bitmap, &graphics), gfx::Status::Ok);
    Canvas canvas(graphics.get());
    {
        NdDisplay nd(nullptr);
        nd.loadSettings((std::string(TEST_SOURCE_DIR) + "/assets/config/F16.ini").c_str());
        ASSERT_TRUE(nd.frameSettings().multiThreading);
        nd.setCanvas(&canvas, kSize, kSize);
        SimSnapshot s;
        s.batteryMaster = 1;
        s.heading = 100;
        SnapshotBinding binding(s);
        nd.updatePowerState();
        // mode, a point of the compass ring (logical units), a point inside it.
        const struct {
            int32_t mode;
            float ringX, ringY, insideX, insideY;
        } cases[] = {
            {0, 500 - 325, 850 - 563, 500, 500}, {1, 170, 550, 300, 450}, {2, 170, 550, 300, 450}};
        const std::filesystem::path dir = std::filesystem::path(TEST_BINARY_DIR) / "nd-pictures";
        std::filesystem::create_directories(dir);
        for (const auto& c : cases) {
            block.ndMode = c.mode;
            nd.paint();
            nd.waitForRender();
            EXPECT_EQ(nd.mode(), NdMode(c.mode));
            gfx::Argb ring = 0, inside = 0;
            const auto pixel = [](float v) { return int(v * kSize / 1000); };
            // The ring is 3 units wide: look one pixel either side as well.
            for (int dx = -1; dx <= 1 && !lit(ring); ++dx) {
                bitmap.getPixel(pixel(c.ringX) + dx, pixel(c.ringY), &ring);
            }
            bitmap.getPixel(pixel(c.insideX), pixel(c.insideY), &inside);
            EXPECT_TRUE(lit(ring)) << c.mode << std::hex << " " << ring;
            EXPECT_FALSE(lit(inside)) << c.mode << std::hex << " " << inside;
            EXPECT_EQ(gfx::savePng(bitmap,
                                   (dir / ("nd-mode" + std::to_string(c.mode) + ".png")).string()),
                      gfx::Status::Ok);
        }
        nd.setCanvas(nullptr, 0, 0);
    }
    setSharedData(nullptr);
}

}  // namespace
}  // namespace zentra
