#pragma once
// An alert or status list drawn into its box, one line per message from the
// top, clipped to the box, in the colour of each message's level.
#include "platform/gfx/region.h"
#include "zentra/eicas/eicas_paint.h"
#include "zentra/eicas/message_list.h"

namespace zentra {

// The height of "A" in the alert font.
float measureAlertLineHeight(EicasPaint& p);

// The style slot a message of the level is drawn in; levels beyond 1 to 3
// take the nearest one.
int alertLevelStyle(int level);

// The lines of the list from the box's top left corner down; the list
// stops once the next line would start at or below box bottom less a line.
void drawMessageBox(EicasPaint& p, const MessageListCopy& list, const ConfigBox& box,
                    const gfx::Region& clip, float lineHeight);

}  // namespace zentra
