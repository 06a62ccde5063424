#pragma once

namespace kit {

// Where a drag is: its first event, one of its moves, or its end.
enum class DragPhase { Began, Moved, Ended };

} // namespace kit
