/*
 * Checks parsePanel, which turns panel text into window and virtual-cockpit surfaces, each with
 * its size, identity, visibility, colour, backdrop bitmap and gauge placements, and records the
 * line that each section, bitmap and gauge came from. Bad input must raise a HostError whose text
 * starts with the file name, then the line when there is one, then the problem.
 */
#include "simhost/panel_file.h"

#include <gtest/gtest.h>

#include "simhost/host_error.h"

namespace simhost {
namespace {

TEST(PanelFile, ReadsWindowsSurfacesAndGauges) {
    const char* text =
        "; main panel\n"
        "[Window00]\n"
        "size = 640, 480\n"
        "background=1,2,3\n"
        "bitmap = art/main panel.bmp \n"
        "gauge00=zentra!MainGauge, 0, 0, 10, 10\n"
        "gauge01 = orvane!Control Panel , 20 , 30 , 157\n"
        "\n"
        "[window01]\n"
        "ident=10104\n"
        "size=320,240\n"
        "visible=0\n"
        "gauge00=zentra!PFD, 0, 0\n"
        "[VCockpit01]\n"
        "size=512,512\n"
        "gauge00=zentra!PFD, -10, 5, 512, 512\n";
    // Section names match without regard to case, as [window01] shows, and the surfaces keep the
    // file's order.
    PanelLayout p = parsePanel(text, "p.ini");
    ASSERT_EQ(p.windows.size(), 3u);
    const WindowSpec& main = p.windows[0];
    EXPECT_FALSE(main.isVc);
    // Window00 may omit ident= and gets 0; a later window without it is refused.
    EXPECT_EQ(main.ident, 0u);
    EXPECT_TRUE(main.visible);
    EXPECT_EQ(main.width, 640);
    // The background's three parts pack as red << 16 | green << 8 | blue, so 1,2,3 becomes
    // 0x010203.
    EXPECT_EQ(main.background, 0x010203u);
    // The spaces around the value are dropped, but the space inside the file name stays.
    EXPECT_EQ(main.bitmap, "art/main panel.bmp");
    EXPECT_EQ(main.bitmapLine, 5);
    EXPECT_EQ(p.windows[1].bitmap, "");
    ASSERT_EQ(main.gauges.size(), 2u);
    EXPECT_EQ(main.gauges[1].module, "orvane");
    EXPECT_EQ(main.gauges[1].gauge, "Control Panel");
    EXPECT_EQ(main.gauges[1].x, 20);
    EXPECT_EQ(main.gauges[1].w, 157);
    // With only x, y and width given, the height stays 0.
    EXPECT_EQ(main.gauges[1].h, 0);
    EXPECT_EQ(main.gauges[1].line, 7);
    EXPECT_EQ(p.windows[1].ident, 10104u);
    EXPECT_FALSE(p.windows[1].visible);
    EXPECT_TRUE(p.windows[2].isVc);
    EXPECT_EQ(p.windows[2].gauges[0].x, -10);
}

TEST(PanelFile, EveryLineEndReadsTheSame) {
    // A lone carriage return ends a line too, so every kind of line end yields the same line
    // numbers.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const std::string e = end;
        const PanelLayout p =
            parsePanel("; note" + e + "[Window00]" + e + "size=10,20" + e + "gauge00=a!b, 1, 2" +
                           e + "[VCockpit01]" + e + "size=5,5",
                       "p.ini");
        ASSERT_EQ(p.windows.size(), 2u) << e.size();
        EXPECT_EQ(p.windows[0].height, 20);
        ASSERT_EQ(p.windows[0].gauges.size(), 1u);
        EXPECT_EQ(p.windows[0].gauges[0].line, 4);
        // A surface records the line of its section header.
        EXPECT_EQ(p.windows[1].line, 5);
    }
}

// Messages are compared as prefixes, so text after the shown part may vary; an empty panel has no
// line number, and a missing size or ident is blamed on the section's header line.
TEST(PanelFile, BadInputNamesFileLineAndProblem) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"[Window00]\nsize=10,10\ngauge00=zentra PFD, 0, 0\n",
         "p.ini:3: gauge must be given as module!gauge"},
        {"[Window00]\nsize=10,10\ngauge00=zentra!PFD\n", "p.ini:3: gauge needs a position"},
        {"[Window00]\nsize=10,10\ngauge00=zentra!PFD, 0, y\n", "p.ini:3: bad y \"y\""},
        {"[Window00]\nsize=10,10\ngauge00=zentra!PFD, 0, 0, 0\n", "p.ini:3: bad width \"0\""},
        {"[Window00]\nsize=10,10\ngauge00=a!b, 0, 0, 1, 1, 1\n", "p.ini:3: too many fields"},
        {"[Window00]\nsize=10\n", "p.ini:2: size must be W,H"},
        {"[Window00]\nsize=10,10\ncolour=1\n", "p.ini:3: unknown key \"colour\""},
        {"size=10,10\n", "p.ini:1: \"size\" before any"},
        {"[Panel]\n", "p.ini:1: unknown section [Panel]"},
        {"[Window00\n", "p.ini:1: section header without closing ]"},
        {"[Window00]\nsize=10,10\nthis is not a key\n", "p.ini:3: expected key=value"},
        {"[Window00]\n", "p.ini:1: [Window00] has no size=W,H"},
        {"[Window01]\nsize=10,10\n", "p.ini:1: [Window01] has no ident=N"},
        {"[Window00]\nsize=10,10\n[Window01]\nident=0\nsize=1,1\n", "p.ini:3: ident 0 used twice"},
        {"[Window00]\nsize=10,10\nsize=10,10\n", "p.ini:3: key \"size\" given twice"},
        {"[Window00]\nsize=10,10\n[window00]\n", "p.ini:3: section [window00] given twice"},
        {"[VCockpit01]\nsize=10,10\nvisible=1\n", "p.ini:3: a virtual-cockpit surface"},
        {"[Window00]\nsize=10,10\nvisible=yes\n", "p.ini:3: visible must be 0 or 1"},
        {"[Window00]\nsize=10,10\nbackground=1,2,300\n", "p.ini:3: colour part \"300\""},
        {"[Window00]\nsize=10,10\nbitmap= \n", "p.ini:3: bitmap needs a file name"},
        {"[Window00]\nsize=9000,10\n", "p.ini:2: size larger than 8192"},
        {"", "p.ini: no [WindowNN] or [VCockpitNN] section"},
        {"[Window00]\nsize=10,10\ngauge00=zentra\0x!PFD, 0, 0\n"s,
         "p.ini:3: control character in \"zentra\\x00x\""},
        {"[Window00]\nsize=10,10\ngauge00=zentra!P\x1b"
         "FD, 0, 0\n",
         "p.ini:3: control character in \"P\\x1BFD\""},
        {"[Window00]\rsize=10,10\r\rcolour=1\r", "p.ini:4: unknown key \"colour\""},
    };
    for (const Case& c : cases) {
        try {
            parsePanel(c.text, "p.ini");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const HostError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u)
                << "got \"" << e.what() << "\" for " << c.text;
        }
    }
}

}  // namespace
}  // namespace simhost
