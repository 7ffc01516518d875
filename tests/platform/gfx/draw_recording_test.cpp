/*
 * Checks that a draw record becomes one JSON line and that draws are written to a file while
 * recording is on. The first test fixes the exact encoding: escaping, number formatting, null for
 * an absent clip or gauge, and a leading frame, time and gauge stamp. The second test writes lines
 * only for graphics objects made after the file was set. Each line carries the frame and time set
 * when it was drawn and the gauge set when its graphics object was made. Clearing the file name,
 * or giving a path that cannot be opened, leaves no observer.
 */
#include "platform/gfx/draw_recording.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "gfx_test_util.h"

namespace platform::gfx {
namespace {

// A file that cannot be opened gives an empty vector, so the size assertion below fails instead of
// the read throwing.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(DrawRecordingTest, JsonLineCarriesTheRecord) {
    DrawRecord r;
    r.kind = DrawKind::Text;
    r.source = 3;
    r.points = {{1.5f, -2}};
    r.hasBrush = true;
    r.brushColor = 0xFF00FF00;
    r.clip = RectF{0, 0, 10, 20};
    // Quote, backslash and newline must come out escaped, and the degree sign as its two UTF-8
    // bytes, C2 B0, not as an escape.
    r.text = L"A\"\\\n\u00B0";
    r.fontFamily = "DejaVu Sans";
    r.fontSize = 75;
    r.fontDeviceSize = 22.5f;
    r.alignment = StringAlignment::Far;
    r.bounds = {1, 2, 3, 4.25f};
    EXPECT_EQ(toJsonLine(r),
              "{\"kind\":\"text\",\"source\":\"surface 3\",\"points\":[[1.5,-2]],"
              "\"brush\":{\"color\":\"#FF00FF00\"},\"clip\":[0,0,10,20],"
              "\"transform\":[1,0,0,1,0,0],\"smoothing\":0,"
              "\"text\":\"A\\\"\\\\\\n\xC2\xB0\",\"font\":{\"family\":\"DejaVu Sans\","
              "\"size\":75,\"deviceSize\":22.5,\"style\":0},\"align\":2,\"lineAlign\":0,"
              "\"textHint\":0,\"bounds\":[1,2,3,4.25]}");

    // A line sets no brush and no clip, so the output has no brush key and "clip" is null. The
    // source reads "bitmap 0" from the Bitmap target and the unset source number.
    DrawRecord line;
    line.kind = DrawKind::Line;
    line.points = {{0, 0}, {3, 4}};
    line.hasPen = true;
    line.penColor = 0xFF102030;
    line.penWidth = 2;
    line.dash = {4, 4};
    line.endCap = LineCap::ArrowAnchor;
    line.target = DrawTarget::Bitmap;
    EXPECT_EQ(toJsonLine(line),
              "{\"kind\":\"line\",\"source\":\"bitmap 0\",\"points\":[[0,0],[3,4]],"
              "\"pen\":{\"color\":\"#FF102030\",\"width\":2,\"dash\":[4,4],\"startCap\":0,"
              "\"endCap\":20},\"clip\":null,\"transform\":[1,0,0,1,0,0],\"smoothing\":0}");

    // A host's stamp leads; a graphics object no gauge made has a null gauge.
    DrawStamp stamp{42, 2.3333, "Window00/gauge01 m!\"G\""};
    // rfind with position 0 only matches at the start, so this is a prefix check. It shows the
    // stamp goes before "kind" and that a time of 2.3333 is printed as 2.333.
    EXPECT_EQ(toJsonLine(line, &stamp)
                  .rfind("{\"frame\":42,\"time\":2.333,"
                         "\"gauge\":\"Window00/gauge01 m!\\\"G\\\"\","
                         "\"kind\":\"line\",",
                         0),
              0u)
        << toJsonLine(line, &stamp);
    // An empty gauge name is written as null, not as an empty string.
    stamp.gauge.clear();
    EXPECT_EQ(toJsonLine(line, &stamp).rfind("{\"frame\":42,\"time\":2.333,\"gauge\":null,", 0),
              0u);
}

TEST(DrawRecordingTest, FileGetsOneLinePerPrimitiveOfGraphicsMadeWhileOn) {
    const std::string path = std::string(TEST_BINARY_DIR) + "/gfx_record_draw.jsonl";
    std::unique_ptr<Graphics> before;
    // Made before recording starts, so its later drawLine must not reach the file.
    ASSERT_EQ(Graphics::createRecording(10, 10, nullptr, &before), Status::Ok);
    ASSERT_EQ(setDrawRecordingFile(path), Status::Ok);
    ASSERT_NE(drawRecordingObserver(), nullptr);

    // Lines carry the frame in force when drawn and the gauge that was
    // running when the graphics object was made.
    setDrawRecordingFrame(3, 0.25);
    setDrawRecordingGauge("Window00/gauge01 m!G");
    gfx_test::Canvas raster(20, 20);  // raster graphics feed the file too
    // The gauge is taken when the graphics object is made, so clearing it here does not change the
    // raster's later lines.
    setDrawRecordingGauge("");
    Pen pen(0xFF000000, 1);
    raster.g->drawLine(&pen, 0, 0, 10, 10);
    before->drawLine(&pen, 0, 0, 1, 1);  // made before recording started: not written
    SolidBrush b(0xFF00FF00);
    // Changes only what is drawn from now on: the earlier clear and line keep frame 3, and the
    // fill gets frame 4.
    setDrawRecordingFrame(4, 0.5);
    raster.g->fillRectangle(&b, 1, 1, 2, 2);
    std::unique_ptr<Graphics> unowned;
    ASSERT_EQ(Graphics::createRecording(10, 10, nullptr, &unowned), Status::Ok);
    // Made after the gauge was cleared, so its line has a null gauge and a "recording" source.
    unowned->drawLine(&pen, 0, 0, 1, 1);
    ASSERT_EQ(setDrawRecordingFile(""), Status::Ok);
    EXPECT_EQ(drawRecordingObserver(), nullptr);
    raster.g->drawLine(&pen, 0, 0, 5, 5);  // after it stopped: not written

    const auto lines = readLines(path);
    // Exactly four: the canvas clear, its line, its fill, and the unowned line. The draws from
    // before and after recording add nothing.
    ASSERT_EQ(lines.size(), 4u);
    const std::string made = "\"gauge\":\"Window00/gauge01 m!G\"";
    EXPECT_EQ(lines[0].rfind("{\"frame\":3,\"time\":0.25," + made + ",\"kind\":\"clear\"", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("\"source\":\"bitmap "), std::string::npos);
    EXPECT_NE(lines[1].find("\"kind\":\"line\""), std::string::npos);
    EXPECT_NE(lines[1].find("[[0,0],[10,10]]"), std::string::npos);
    EXPECT_EQ(
        lines[2].rfind("{\"frame\":4,\"time\":0.5," + made + ",\"kind\":\"fillRectangle\"", 0), 0u)
        << lines[2];
    EXPECT_NE(lines[3].find("\"gauge\":null,\"kind\":\"line\",\"source\":\"recording "),
              std::string::npos)
        << lines[3];

    // A path that cannot be opened fails with GenericError and leaves recording off.
    EXPECT_EQ(setDrawRecordingFile("/nonexistent-dir/rec.jsonl"), Status::GenericError);
    EXPECT_EQ(drawRecordingObserver(), nullptr);
}

}  // namespace
}  // namespace platform::gfx
