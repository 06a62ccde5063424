#pragma once

#include "devices/DeviceFamily.h"

#include <QString>

// The menu entries whose title or enabled state follow the model and the tip
// state: reload needs a selected app, rotating needs a family other than the
// Mac, the Duo entry names the opposite of the fold state and works only on
// the Duo, the tip entry exists only with a tip link.
struct MenuState {
    bool reloadEnabled = false;
    bool rotateEnabled = false;
    QString duoTitle;
    bool duoEnabled = false;
    bool tipVisible = false;
    QString tipTitle;

    struct Inputs {
        bool appSelected = false;
        DeviceFamily family = DeviceFamily::iPhone;
        bool duoOpen = false;
        bool tipAvailable = false;
        bool supporter = false;
    };
    // Titles in the interface language.
    static MenuState of(const Inputs &inputs);

    // The column entries name what they would do: hide a shown column,
    // show a hidden one.
    static QString sidebarTitle(bool shown);
    static QString inspectorTitle(bool shown);
};
