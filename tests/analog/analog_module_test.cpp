// The built analog module, loaded as the host loads it: its border, its
// gauges' element trees and mouse areas, and callbacks that ask the host
// for more than their own variable.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/gauge_interface.h"

namespace {

// Host values by variable id, read through lookupVar; an id never set reads as 0. Cleared in
// TearDown so values do not carry into the next test.
std::map<int, double> gVars;
// Calculator results keyed by the exact expression text; a missing expression makes calculator
// return 0 and leaves *f untouched.
std::map<std::string, double> gCalculator;

void lookupVar(host::ModuleVar* v) {
    const auto it = gVars.find(v->id);
    v->value.n = it == gVars.end() ? 0.0 : it->second;
}

int32_t calculator(const char* code, double* f, int32_t*, const char**) {
    const auto it = gCalculator.find(code);
    if (it == gCalculator.end()) return 0;
    *f = it->second;
    return 1;
}

class AnalogModule : public ::testing::Test {
  protected:
    // The host table is filled before the module is wired to it: the module's exported ImportTable
    // gets a pointer to table_, so the gauges' host calls land in lookupVar or calculator.
    void SetUp() override {
        table_.lookupVar = lookupVar;
        table_.executeCalculatorCode = calculator;
        // RTLD_NOW resolves every symbol at load, so an unresolved import fails here with
        // dlerror's message; RTLD_LOCAL keeps the module's symbols out of the global namespace.
        module_ = dlopen((GAUGE_MODULE_DIR + "/analog.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr) << dlerror();
        auto* imports = static_cast<host::ImportTable*>(dlsym(module_, "ImportTable"));
        linkage_ = static_cast<host::Linkage*>(dlsym(module_, "Linkage"));
        ASSERT_TRUE(imports && linkage_);
        imports->panels.table = &table_;
    }
    void TearDown() override {
        // module_ stays null when dlopen failed, so only a loaded module is closed.
        if (module_) dlclose(module_);
        gVars.clear();
        gCalculator.clear();
    }
    host::GaugeHeader* gauge(const std::string& name) {
        // gauges is a null-terminated array of pointers, walked until the null.
        for (host::GaugeHeader* const* g = linkage_->gauges; *g; ++g)
            if (name == (*g)->name) return *g;
        // A missing name fails the test non-fatally and yields nullptr.
        ADD_FAILURE() << "no gauge " << name;
        return nullptr;
    }
    // The gauge's elements in tree order: parent, then its children.
    static std::vector<host::ElementHeader*> elements(host::GaugeHeader* g) {
        std::vector<host::ElementHeader*> out;
        // Only one level of children is flattened; elementList is null-terminated and an element's
        // children list may itself be null.
        for (host::ElementHeader* const* e = g->elementList; *e; ++e) {
            out.push_back(*e);
            for (host::ElementHeader* const* c = (*e)->children; c && *c; ++c) out.push_back(*c);
        }
        return out;
    }
    template <class T>
    T* element(const std::string& gaugeName, int index) {
        // The index counts in that flattened order, e.g. Color ADI index 3 is its first Slider
        // (4464); at() throws on an index past the end.
        return reinterpret_cast<T*>(elements(gauge(gaugeName)).at(size_t(index)));
    }
    host::PanelsTable table_;
    void* module_ = nullptr;
    host::Linkage* linkage_ = nullptr;
};

TEST_F(AnalogModule, LinkageListsTheElevenGaugesInOrder) {
    EXPECT_EQ(linkage_->moduleId, 0x13);
    EXPECT_EQ(linkage_->version, 0x900u);
    const std::vector<std::string> names = {"ADI",         "Color ADI", "ASI",         "Altimeter",
                                            "Fuel Flow 1", "AOA",       "F16FuelFlow", "RPM1",
                                            "Stick",       "Throttle",  "Standby ADI"};
    const std::vector<uint32_t> widths = {277, 293, 293, 294, 283, 33, 45, 283, 256, 256, 260};
    // Checks the order, the widths, and that only the Altimeter has mouse rectangles; the entry
    // after the eleventh must be the terminating null.
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_NE(linkage_->gauges[i], nullptr) << i;
        EXPECT_EQ(linkage_->gauges[i]->name, names[i]);
        EXPECT_EQ(linkage_->gauges[i]->widthMm, widths[i]) << names[i];
        EXPECT_EQ(linkage_->gauges[i]->mouseRects != nullptr, names[i] == "Altimeter");
    }
    EXPECT_EQ(linkage_->gauges[names.size()], nullptr);
}

TEST_F(AnalogModule, ElementKindsAndBitmapsAsDeclared) {
    using T = host::ElementType;
    struct Case {
        const char* gauge;
        std::vector<std::pair<T, int>> elements;
    } cases[] = {
        {"ADI", {{T::StaticImage, 4352}, {T::Sprite, 4368}, {T::Needle, 4384}}},
        {"Color ADI",
         {{T::StaticImage, 4400},
          {T::Sprite, 4416},
          {T::Needle, 4432},
          {T::Slider, 4464},
          {T::Slider, 4448}}},
        {"ASI", {{T::StaticImage, 4480}, {T::Needle, 4496}, {T::Needle, 4512}}},
        {"Altimeter",
         {{T::StaticImage, 4528},
          {T::MovingImage, 4560},
          {T::MovingImage, 4560},
          {T::MovingImage, 4560},
          {T::Needle, 4544},
          {T::String, 0}}},
        {"Fuel Flow 1", {{T::StaticImage, 4592}, {T::Needle, 4608}}},
        {"AOA", {{T::StaticImage, 4816}, {T::Icon, 4832}}},
        {"F16FuelFlow", {{T::StaticImage, 4624}, {T::MovingImage, 4640}}},
        {"RPM1", {{T::StaticImage, 4656}, {T::Needle, 4688}, {T::Needle, 4672}}},
        {"Stick", {{T::StaticImage, 4704}, {T::Slider, 4720}}},
        {"Throttle", {{T::StaticImage, 4736}, {T::Slider, 4752}}},
        {"Standby ADI", {{T::StaticImage, 4768}, {T::Sprite, 4784}, {T::Needle, 4800}}},
    };
    // Vector equality means an extra, missing or reordered element fails as well as a wrong kind
    // or resource id.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        std::vector<std::pair<T, int>> got;
        for (host::ElementHeader* e : elements(gauge(c.gauge)))
            got.push_back({e->type, e->resourceId});
        EXPECT_EQ(got, c.elements);
    }
    // The casts rely on the element kinds checked above, e.g. Color ADI element 1 is the Sprite.
    auto* ball = element<host::Sprite>("Color ADI", 1);
    EXPECT_EQ(ball->header.imageFlags, 0x3u);
    EXPECT_DOUBLE_EQ(ball->textureScaleY, 0.35);
    EXPECT_DOUBLE_EQ(ball->scaleY, 1.4);
    EXPECT_DOUBLE_EQ(ball->scaleAngle, -1.0);
    EXPECT_EQ(element<host::Needle>("ADI", 2)->maxDegreesPerTick, 6.0);
    EXPECT_EQ(element<host::StaticImage>("AOA", 0)->header.imageFlags, 0u);
}

TEST_F(AnalogModule, AltimeterKnobSendsSettingEventsWhileHeld) {
    const host::MouseRect* m = gauge("Altimeter")->mouseRects;
    std::vector<const host::MouseRect*> areas;
    // Mouse rectangles run up to an End entry; only Child entries are collected, in array order.
    for (; m->type != host::MouseRectType::End; ++m)
        if (m->type == host::MouseRectType::Child) areas.push_back(m);
    ASSERT_EQ(areas.size(), 2u);
    const uint32_t held = host::kMouseLeftSingle | host::kMouseRepeat;
    struct Want {
        host::Box box;
        int cursor;
        uint32_t event;
    } want[] = {{{0, 239, 37, 68}, 2, 65884}, {{37, 239, 37, 68}, 1, 65883}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(areas[i]->box.x, want[i].box.x);
        EXPECT_EQ(areas[i]->box.y, want[i].box.y);
        EXPECT_EQ(areas[i]->box.w, want[i].box.w);
        EXPECT_EQ(areas[i]->box.h, want[i].box.h);
        EXPECT_EQ(areas[i]->cursor, want[i].cursor);
        EXPECT_EQ(areas[i]->flags, held);
        EXPECT_EQ(areas[i]->eventId, want[i].event);
        EXPECT_EQ(areas[i]->function, nullptr);
    }
}

// Callbacks that read a second host value or a calculator expression.
TEST_F(AnalogModule, CallbacksAskTheHostForWhatTheyCompare) {
    // Builds a ModuleVar from token and value, the way the host passes an element's own source to
    // its callback.
    auto call = [](host::ElementCallback cb, host::ElementHeader* e, int token, double v) {
        host::ModuleVar var;
        var.id = token;
        var.value.n = v;
        return cb(e, &var);
    };
    // Mach ring: IAS 150 kt from the host, Mach 0.5 in its own variable.
    gVars[61] = 150;
    auto* ring = element<host::Needle>("ASI", 1);
    EXPECT_EQ(ring->source.id, 64);
    // The own variable 0.5 * 20480, with 150 read for id 61 through lookupVar, must give 15.
    EXPECT_NEAR(call(ring->callback, &ring->header, 64, 0.5 * 20480), 15.0, 1e-9);

    // Flight director bank bar: bank from the host, command 30 degrees off.
    gVars[80] = 0;
    auto* bank = element<host::Slider>("Color ADI", 3);
    EXPECT_EQ(bank->sourceX.id, 794);
    // Each slider result is checked after multiplying by the slider's scale: 30 commanded against
    // a bank of 0 gives -75.
    EXPECT_DOUBLE_EQ(call(bank->callbackX, &bank->header, 794, 30) * bank->scaleX, -75);
    gVars[78] = 12;
    auto* pitch = element<host::Slider>("Color ADI", 4);
    EXPECT_EQ(pitch->sourceY.id, 793);
    EXPECT_DOUBLE_EQ(call(pitch->callbackY, &pitch->header, 793, 2) * pitch->scaleY, -30);

    // Stick and throttle through the calculator.
    gCalculator["(A:YOKE X POSITION, percent)"] = 50;
    gCalculator["(A:YOKE Y POSITION, percent)"] = -25;
    gCalculator["(A:GENERAL ENG1 THROTTLE LEVER POSITION, percent)"] = 100;
    auto* stick = element<host::Slider>("Stick", 1);
    // These callbacks read their own sources; each calculator percent times the scale gives 50 to
    // 32 on X, -25 to -16 on Y, and throttle 100 to -128.
    EXPECT_DOUBLE_EQ(stick->callbackX(&stick->header, &stick->sourceX) * stick->scaleX, 32);
    EXPECT_DOUBLE_EQ(stick->callbackY(&stick->header, &stick->sourceY) * stick->scaleY, -16);
    auto* throttle = element<host::Slider>("Throttle", 1);
    EXPECT_DOUBLE_EQ(throttle->callbackY(&throttle->header, &throttle->sourceY) * throttle->scaleY,
                     -128);
    EXPECT_EQ(throttle->callbackX, nullptr);
    // An expression the host cannot evaluate leaves the stick centred.
    gCalculator.clear();
    EXPECT_DOUBLE_EQ(stick->callbackX(&stick->header, &stick->sourceX), 0);

    // The setting text, and the drums' fixed x places.
    auto* baro = element<host::StringField>("Altimeter", 5);
    // The value is written into the element's own source before the callback formats it.
    baro->source.value.n = 30.12;
    EXPECT_STREQ(baro->callback(&baro->header), "30.12");
    std::vector<double> xs;
    for (int i = 1; i <= 3; ++i) {
        auto* drum = element<host::MovingImage>("Altimeter", i);
        // The same altitude goes to all three drums, and each must return its own x: 10, 45 and
        // 80.
        xs.push_back(call(drum->callbackX, &drum->header, 74, 12950));
    }
    EXPECT_EQ(xs, (std::vector<double>{10, 45, 80}));
    auto* ff = element<host::MovingImage>("F16FuelFlow", 1);
    // The fuel-flow moving image with value 0 must sit at x 9.
    EXPECT_DOUBLE_EQ(call(ff->callbackX, &ff->header, 138, 0), 9);
}

}  // namespace
