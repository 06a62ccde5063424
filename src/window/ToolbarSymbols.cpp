/*
 * Maps the toolbar's modes and device families to symbol names, texts and picker controls. The
 * functions keep no state; each answer follows from the argument, with the shortcut in the help
 * text also depending on the order of the family list.
 */
#include "window/ToolbarSymbols.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace ToolbarSymbols {

QString appearance(DeviceAppearance appearance)
{
    switch (appearance) {
    case DeviceAppearance::light:
        return QStringLiteral("sun.max");
    case DeviceAppearance::dark:
        return QStringLiteral("moon");
    case DeviceAppearance::system:
        // Leaves the switch for the return at the end, so a value outside the enumeration also
        // gets a symbol.
        break;
    }
    return QStringLiteral("circle.lefthalf.filled");
}

QString compare(CompareMode mode)
{
    return mode == CompareMode::off ? QStringLiteral("rectangle.split.3x1") : QStringLiteral("rectangle.split.3x1.fill");
}

QString compareOption(CompareMode mode)
{
    switch (mode) {
    case CompareMode::off:
        return QStringLiteral("rectangle");
    case CompareMode::models:
        return QStringLiteral("rectangle.split.3x1");
    case CompareMode::languages:
        break;
    }
    return QStringLiteral("globe");
}

QString family(DeviceFamily family)
{
    switch (family) {
    case DeviceFamily::iPhone:
        return QStringLiteral("iphone");
    case DeviceFamily::duo:
        return QStringLiteral("rectangle.split.2x1");
    case DeviceFamily::iPad:
        return QStringLiteral("ipad");
    case DeviceFamily::mac:
        break;
    }
    return QStringLiteral("macbook");
}

QString familyName(DeviceFamily family)
{
    return family == DeviceFamily::duo ? QStringLiteral("iPhone Duo") : DeviceFamilies::shortTitle(family);
}

QString familyHelp(DeviceFamily family)
{
    // The place in the list picks the digit key: index 1 becomes position 2, and Qt::Key_0 + 2 is
    // the 2 key. Reordering the list therefore changes the shortcuts shown here, which must match
    // those the menu really uses.
    const int position = int(DeviceFamilies::all().indexOf(family)) + 1;
    const QString keys =
        QKeySequence(QKeyCombination(Qt::CTRL, Qt::Key(Qt::Key_0 + position))).toString(QKeySequence::NativeText);
    return QCoreApplication::translate("Window", "%1 (%2)").arg(familyName(family), keys);
}

} // namespace ToolbarSymbols

DevicePickerControls DevicePickerControls::of(DeviceFamily family)
{
    switch (family) {
    case DeviceFamily::duo:
        return {Second::duoState, true};
    case DeviceFamily::mac:
        return {Second::none, false};
    case DeviceFamily::iPhone:
    case DeviceFamily::iPad:
        break;
    }
    // The families that leave the switch get the same pair as the struct's default values.
    return {Second::model, true};
}
