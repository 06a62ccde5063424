/*
 * Turns a snapshot of the app and tip state into menu titles and flags, without touching a menu.
 * The result does not follow its inputs, so of() must be called again whenever one of them
 * changes.
 */
#include "window/MenuState.h"
#include "window/WindowText.h"

#include <QCoreApplication>

MenuState MenuState::of(const Inputs &in)
{
    MenuState s;
    s.reloadEnabled = in.appSelected;
    s.rotateEnabled = in.family != DeviceFamily::mac;
    s.duoTitle = in.duoOpen ? wtr("Duo zuklappen") : wtr("Duo aufklappen");
    s.duoEnabled = in.family == DeviceFamily::duo;
    s.tipVisible = in.tipAvailable;
    s.tipTitle = in.supporter ? wtr("Vitrolan erneut unterstützen …") : wtr("Vitrolan unterstützen …");
    return s;
}

QString MenuState::sidebarTitle(bool shown)
{
    return shown ? wtr("Seitenleiste ausblenden") : wtr("Seitenleiste einblenden");
}

QString MenuState::inspectorTitle(bool shown)
{
    return shown ? wtr("Inspektor ausblenden") : wtr("Inspektor einblenden");
}
