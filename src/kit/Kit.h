#pragma once

// Everything a page needs: builders and modifiers (View.h), the host that
// evaluates, lays out, paints and routes input (Host.h), still renders
// (Render.h), the widget shell (KitWidget.h), the test hooks (Dump.h) and the
// accessibility tree (Accessibility.h).
#include "kit/Dump.h"
#include "kit/Host.h"
#include "kit/input/Accessibility.h"
#include "kit/KitWidget.h"
#include "kit/Render.h"
#include "kit/text/SymbolTable.h"
#include "kit/View.h"
