/*
 * Reads and writes the cursor state held by the current world's app, so a world must be current.
 */
#include "Engine/Cursor.h"

#include "Engine/AppState.h"
#include "Engine/World.h"

namespace Engine {

void Cursor::SetCursor(const std::string& texture, Vector2 hotspot, CursorMode mode) {
    CursorState& c = World::Current().app().cursor;
    c.texture = texture;
    c.hotspot = hotspot;
    c.mode = mode;
    // Counts calls, even one that repeats the same look; SetVisible does not count.
    ++c.changes;
}

const CursorState& Cursor::state() { return World::Current().app().cursor; }
bool Cursor::visible() { return state().visible; }
void Cursor::SetVisible(bool visible) { World::Current().app().cursor.visible = visible; }

}  // namespace Engine
