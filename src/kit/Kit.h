#pragma once

// Everything a page needs: builders and modifiers (View.h), the host that
// evaluates, lays out, paints and routes input (Host.h), still renders
// (Render.h), the test hooks (Dump.h) and the accessibility tree
// (Accessibility.h). The widget shell is a library of its own above this one
// (kitwidgets/KitWidget.h), so still renders need no Qt Widgets.
#include "kit/Dump.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/View.h"
#include "kit/input/Accessibility.h"
#include "kit/text/SymbolTable.h"
