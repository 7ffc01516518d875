#pragma once
// Filters over recorded primitives.
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/draw_record.h"

namespace test_support {

std::vector<platform::gfx::DrawRecord> select(
    const std::vector<platform::gfx::DrawRecord>& records,
    const std::function<bool(const platform::gfx::DrawRecord&)>& keep);
std::vector<platform::gfx::DrawRecord> ofKind(const std::vector<platform::gfx::DrawRecord>& records,
                                              platform::gfx::DrawKind kind);
// The texts drawn, in order.
std::vector<std::wstring> texts(const std::vector<platform::gfx::DrawRecord>& records);
// A line whose ends lie on one row.
bool horizontalLine(const platform::gfx::DrawRecord& record);

}  // namespace test_support
