#pragma once

// The cut-out at the top of a screen.
enum class SensorHousing { none, dynamicIsland, notch };
