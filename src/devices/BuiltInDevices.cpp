/*
 * Holds a fixed table of iPads and iPhones and hands out one shared, unchanging list of it. Each
 * line of the table goes through a small builder that takes plain literals and makes the Qt
 * strings and the DeviceSpec, with two helpers for bezels that are equal all round or differ by
 * side. The named constants for masks, device family and island keep the rows readable. Nothing is
 * read from disk and no failure is reported; the rows are built on the first call, and later calls
 * get the same list.
 */
#include "devices/BuiltInDevices.h"

namespace BuiltInDevices {

namespace {

// Screen mask names of the device types; each row names its mask by the
// constant so that a typo cannot split a group.
const char *const kIPad10 = "754CDA4B-0CAF-4DFF-ABD4-2BDF5F0FA239";
// Five rows share this mask although their frames differ: the 4th and 5th generation have a bezel
// of 46 and an outer radius of 61, the three 11-inch models 59 and 81. Rows with one mask agree in
// pixel size, scale, ppi and screen radius, but not always in the frame.
const char *const kIPadAir11 = "1D05B7BF-7313-48A6-B2DF-964AAE76A0DC";
// Spans two lines of models, the 13-inch Air and the 12.9-inch Pro: seven rows, all 2048 by 2732
// with a screen radius of 18.
const char *const kIPad13 = "BC6B4A41-D24A-4850-B94A-B1C8D3AD62A5";
const char *const kIPadPro11 = "908A9FB5-D2CC-471E-92A3-07FCE60995E7";
const char *const kIPadProM11 = "DF237373-464C-4A7C-88D4-AE0B96509CE2";
const char *const kIPadProM13 = "75FF89F9-07DA-41E1-B66E-9AC4AF726865";
const char *const kIPadMini = "6C3E86A6-7852-4766-A147-E3A56F876E82";
const char *const kPhone11 = "CF4D2A10-AD99-4D36-9EBF-60624FCB23A1";
const char *const kPhone11Pro = "CF2CF315-9771-445B-92C3-7F621428FAE8";
const char *const kPhone11ProMax = "92FAD0AB-92B1-4B31-8139-CA5C342FA022";
// The rows with this mask have the same 1170 by 2532 pixels as those with kPhone13, but a screen
// radius of 47 instead of 47.33, so the pixel size alone does not tell which mask a row needs.
const char *const kPhone12 = "C97EA923-E28B-451F-9811-98D8F88F27C2";
const char *const kPhone12ProMax = "FD5FF41B-8FF7-4AFC-8F61-A8EC5F8E72FA";
const char *const kPhone12Mini = "B189ED7C-CF48-4E4D-B70B-1BD1F1C1C007";
// Also the mask of the iPhone 14, 16e and 17e. Those three have sensor class 3 and the iPhone 13
// and 13 Pro have 4, so the sensor class belongs to the row and cannot be taken from the mask.
const char *const kPhone13 = "9A0C207C-B633-46E3-ACF9-D32963533173";
const char *const kPhone13ProMax = "B1DBC15F-5F9C-45C7-8C3D-4A3D5602CCFC";
// The rows of the 12 mini and 13 mini differ in nothing but name, mask and lowest runtime; the two
// masks must still be kept apart.
const char *const kPhone13Mini = "51C7C897-7BB5-4A78-A961-D382E90D9C5F";
const char *const kPhone14Pro = "A6AC96E7-C5D3-47A6-8967-A8B2D02F1C66";
const char *const kPhone14ProMax = "35673A77-95F0-41BF-A6EE-BA5C7D4C8C98";
const char *const kPhone16Pro = "4E5532ED-1470-47D1-BDF4-7AA90C26957A";
const char *const kPhone16ProMax = "EB31C0E2-52E0-430E-B4DA-4242D2881AFF";
const char *const kPhoneAir = "1506CF9E-8F5F-48D9-91CA-E852368519A5";
const char *const kPhoneDuo = "1C896A2B-F0D7-405C-8D0F-66E4B80AD044";
// For the three rows whose screen radius is 0. Every row with a rounded screen names a real mask.
const char *const kNoMask = "";

// Both flags of row() are plain bools, so the compiler would take kIsland where kPad belongs; the
// names let a reader check each place.
const bool kPad = true;
const bool kPhone = false;
const bool kIsland = true;
const bool kNoIsland = false;

// The lowest runtime is a version written as a decimal, 16.1 for major 16 and minor 1, which
// leaves room for one digit of minor version. The outer radius is given, not worked out from the
// others: 62 + 18 = 80 fits the iPhone 16 Pro, but 55 + 18 = 73 does not give the 75 of the iPhone
// 15 Pro.
DeviceSpec row(const char *name, bool pad, int w, int h, double scale, int ppi, double radius, bool island, int sensorClass,
               const char *mask, double minRuntime, EdgeInsetsF bezel, double outerRadius)
{
    // The values go in by position, so their order must follow that of DeviceSpec's members;
    // neighbours of one type, such as w and h, would change places unnoticed. The masks are
    // hexadecimal digits and hyphens, which fromLatin1() takes over unchanged.
    return DeviceSpec{QString::fromUtf8(name),   pad,        w,     h,          scale, ppi, radius, island, sensorClass,
                      QString::fromLatin1(mask), minRuntime, bezel, outerRadius};
}

EdgeInsetsF all(double width)
{
    return EdgeInsetsF::uniform(width);
}

// The order is top, left, bottom, right, not clockwise. sides(14, 26, 14, 22) thus means 26 on the
// left and 22 on the right; that is the one row whose left and right differ, so a mix-up of the
// two would show nowhere else.
EdgeInsetsF sides(double top, double left, double bottom, double right)
{
    return EdgeInsetsF{top, left, bottom, right};
}

// The rows stand in the character order of their names: "10th" comes before "9th", "Pro" before
// "mini" because capitals sort first, and "16 Pro Max" before "16e" because a space sorts before a
// letter. A new row that keeps to this has exactly one place.
QList<DeviceSpec> makeTable()
{
    // Sizes are in pixels and upright, the height always the larger: 1170 by 2532 at scale 3 is a
    // screen of 390 by 844 points. The iPads and the two iPhone SE rows carry sensor class 0. The
    // class does not follow from the island flag: the iPhone 12 and the iPhone 14 Pro both have 4,
    // one without an island and one with it.
    return {
        row("iPad (10th generation)", kPad, 1640, 2360, 2, 264, 25, kNoIsland, 0, kIPad10, 16.1, all(59), 81),
        row("iPad (9th generation)", kPad, 1620, 2160, 2, 264, 0, kNoIsland, 0, kNoMask, 15, sides(83, 47, 83, 47), 48),
        row("iPad (A16)", kPad, 1640, 2360, 2, 264, 25, kNoIsland, 0, kIPad10, 18.3, all(59), 81),
        row("iPad Air (4th generation)", kPad, 1640, 2360, 2, 264, 18, kNoIsland, 0, kIPadAir11, 12.2, all(46), 61),
        row("iPad Air (5th generation)", kPad, 1640, 2360, 2, 264, 18, kNoIsland, 0, kIPadAir11, 15.4, all(46), 61),
        row("iPad Air 11-inch (M2)", kPad, 1640, 2360, 2, 264, 18, kNoIsland, 0, kIPadAir11, 17.4, all(59), 81),
        row("iPad Air 11-inch (M3)", kPad, 1640, 2360, 2, 264, 18, kNoIsland, 0, kIPadAir11, 18.3, all(59), 81),
        row("iPad Air 11-inch (M4)", kPad, 1640, 2360, 2, 264, 18, kNoIsland, 0, kIPadAir11, 26.3, all(59), 81),
        row("iPad Air 13-inch (M2)", kPad, 2048, 2732, 2, 264, 18, kNoIsland, 0, kIPad13, 17.4, all(59), 81),
        row("iPad Air 13-inch (M3)", kPad, 2048, 2732, 2, 264, 18, kNoIsland, 0, kIPad13, 18.3, all(59), 81),
        row("iPad Air 13-inch (M4)", kPad, 2048, 2732, 2, 264, 18, kNoIsland, 0, kIPad13, 26.3, all(59), 81),
        row("iPad Pro (11-inch) (2nd generation)", kPad, 1668, 2388, 2, 264, 18, kNoIsland, 0, kIPadPro11, 13.4, all(46), 61),
        row("iPad Pro (11-inch) (3rd generation)", kPad, 1668, 2388, 2, 264, 18, kNoIsland, 0, kIPadPro11, 14.5, all(46), 61),
        row("iPad Pro (11-inch) (4th generation)", kPad, 1668, 2388, 2, 264, 18, kNoIsland, 0, kIPadPro11, 16.1, all(46), 61),
        row("iPad Pro (11-inch) (4th generation) (16GB)", kPad, 1668, 2388, 2, 264, 18, kNoIsland, 0, kIPadPro11, 16.1, all(46),
            61),
        row("iPad Pro (12.9-inch) (4th generation)", kPad, 2048, 2732, 2, 264, 18, kNoIsland, 0, kIPad13, 13.4, all(46), 61),
        row("iPad Pro (12.9-inch) (5th generation)", kPad, 2048, 2732, 2, 264, 18, kNoIsland, 0, kIPad13, 14.5, all(46), 61),
        row("iPad Pro (12.9-inch) (6th generation)", kPad, 2048, 2732, 2, 264, 18, kNoIsland, 0, kIPad13, 16.1, all(46), 61),
        row("iPad Pro (12.9-inch) (6th generation) (16GB)", kPad, 2048, 2732, 2, 264, 18, kNoIsland, 0, kIPad13, 16.1, all(46),
            61),
        row("iPad Pro 11-inch (M4)", kPad, 1668, 2420, 2, 264, 30, kNoIsland, 0, kIPadProM11, 17.4, all(46), 75),
        row("iPad Pro 11-inch (M4) (16GB)", kPad, 1668, 2420, 2, 264, 30, kNoIsland, 0, kIPadProM11, 17.4, all(46), 75),
        row("iPad Pro 11-inch (M5)", kPad, 1668, 2420, 2, 264, 30, kNoIsland, 0, kIPadProM11, 26, all(46), 75),
        row("iPad Pro 11-inch (M5) (16GB)", kPad, 1668, 2420, 2, 264, 30, kNoIsland, 0, kIPadProM11, 26, all(46), 75),
        row("iPad Pro 13-inch (M4)", kPad, 2064, 2752, 2, 264, 30, kNoIsland, 0, kIPadProM13, 17.4, all(46), 75),
        row("iPad Pro 13-inch (M4) (16GB)", kPad, 2064, 2752, 2, 264, 30, kNoIsland, 0, kIPadProM13, 17.4, all(46), 75),
        row("iPad Pro 13-inch (M5)", kPad, 2064, 2752, 2, 264, 30, kNoIsland, 0, kIPadProM13, 26, all(46), 75),
        row("iPad Pro 13-inch (M5) (16GB)", kPad, 2064, 2752, 2, 264, 30, kNoIsland, 0, kIPadProM13, 26, all(46), 75),
        row("iPad mini (6th generation)", kPad, 1488, 2266, 2, 326, 21.5, kNoIsland, 0, kIPadMini, 15, all(60), 81),
        row("iPad mini (A17 Pro)", kPad, 1488, 2266, 2, 326, 21.5, kNoIsland, 0, kIPadMini, 18.1, all(60), 81),
        row("iPhone 11", kPhone, 828, 1792, 2, 326, 41.5, kNoIsland, 1, kPhone11, 13, all(29), 70),
        row("iPhone 11 Pro", kPhone, 1125, 2436, 3, 458, 39, kNoIsland, 2, kPhone11Pro, 13, all(29), 67),
        row("iPhone 11 Pro Max", kPhone, 1242, 2688, 3, 458, 39, kNoIsland, 2, kPhone11ProMax, 13, all(29), 67),
        row("iPhone 12", kPhone, 1170, 2532, 3, 460, 47, kNoIsland, 4, kPhone12, 14.1, all(22), 68),
        row("iPhone 12 Pro", kPhone, 1170, 2532, 3, 460, 47, kNoIsland, 4, kPhone12, 14.1, all(22), 68),
        row("iPhone 12 Pro Max", kPhone, 1284, 2778, 3, 458, 53, kNoIsland, 5, kPhone12ProMax, 14.1, all(22), 75),
        row("iPhone 12 mini", kPhone, 1080, 2340, 3, 476, 44, kNoIsland, 3, kPhone12Mini, 14.1, all(22), 65),
        row("iPhone 13", kPhone, 1170, 2532, 3, 460, 47.33, kNoIsland, 4, kPhone13, 15, all(22), 68),
        row("iPhone 13 Pro", kPhone, 1170, 2532, 3, 460, 47.33, kNoIsland, 4, kPhone13, 15, all(22), 68),
        row("iPhone 13 Pro Max", kPhone, 1284, 2778, 3, 458, 53.33, kNoIsland, 5, kPhone13ProMax, 15, all(22), 75),
        row("iPhone 13 mini", kPhone, 1080, 2340, 3, 476, 44, kNoIsland, 3, kPhone13Mini, 15, all(22), 65),
        row("iPhone 14", kPhone, 1170, 2532, 3, 460, 47.33, kNoIsland, 3, kPhone13, 16, all(22), 68),
        row("iPhone 14 Plus", kPhone, 1284, 2778, 3, 458, 53.33, kNoIsland, 4, kPhone13ProMax, 16, all(22), 75),
        row("iPhone 14 Pro", kPhone, 1179, 2556, 3, 460, 55, kIsland, 4, kPhone14Pro, 16, all(21), 75),
        row("iPhone 14 Pro Max", kPhone, 1290, 2796, 3, 460, 55, kIsland, 5, kPhone14ProMax, 16, all(20), 74),
        row("iPhone 15", kPhone, 1179, 2556, 3, 460, 55, kIsland, 4, kPhone14Pro, 17, all(21), 75),
        row("iPhone 15 Plus", kPhone, 1290, 2796, 3, 460, 55, kIsland, 5, kPhone14ProMax, 17, all(20), 74),
        row("iPhone 15 Pro", kPhone, 1179, 2556, 3, 460, 55, kIsland, 4, kPhone14Pro, 17, all(18), 75),
        row("iPhone 15 Pro Max", kPhone, 1290, 2796, 3, 460, 55, kIsland, 5, kPhone14ProMax, 17, all(18), 74),
        row("iPhone 16", kPhone, 1179, 2556, 3, 460, 55, kIsland, 4, kPhone14Pro, 18, all(18), 75),
        row("iPhone 16 Plus", kPhone, 1290, 2796, 3, 460, 55, kIsland, 5, kPhone14ProMax, 18, all(18), 74),
        row("iPhone 16 Pro", kPhone, 1206, 2622, 3, 460, 62, kIsland, 4, kPhone16Pro, 18, all(18), 80),
        row("iPhone 16 Pro Max", kPhone, 1320, 2868, 3, 460, 62, kIsland, 5, kPhone16ProMax, 18, all(18), 80),
        row("iPhone 16e", kPhone, 1170, 2532, 3, 460, 47.33, kNoIsland, 3, kPhone13, 18.3, all(22), 68),
        row("iPhone 17", kPhone, 1206, 2622, 3, 460, 62, kIsland, 4, kPhone16Pro, 26, all(18), 80),
        row("iPhone 17 Pro", kPhone, 1206, 2622, 3, 460, 62, kIsland, 4, kPhone16Pro, 26, all(18), 80),
        row("iPhone 17 Pro Max", kPhone, 1320, 2868, 3, 460, 62, kIsland, 5, kPhone16ProMax, 26, all(18), 80),
        row("iPhone 17e", kPhone, 1170, 2532, 3, 460, 47.33, kNoIsland, 3, kPhone13, 26.3, all(22), 68),
        row("iPhone 18 Pro", kPhone, 1206, 2622, 3, 460, 62, kIsland, 4, kPhone16Pro, 27, all(18), 80),
        row("iPhone 18 Pro Max", kPhone, 1320, 2868, 3, 460, 62, kIsland, 5, kPhone16ProMax, 27, all(18), 80),
        row("iPhone Air", kPhone, 1260, 2736, 3, 460, 62, kIsland, 5, kPhoneAir, 26, all(18), 80),
        row("iPhone Duo", kPhone, 1398, 2034, 3, 460, 59, kIsland, 4, kPhoneDuo, 27.1, sides(14, 26, 14, 22), 80),
        row("iPhone SE (2nd generation)", kPhone, 750, 1334, 2, 326, 0, kNoIsland, 0, kNoMask, 13.4, sides(111, 28, 111, 28), 61),
        row("iPhone SE (3rd generation)", kPhone, 750, 1334, 2, 326, 0, kNoIsland, 0, kNoMask, 15.4, sides(111, 28, 111, 28), 61),
    };
}

} // namespace

const QList<DeviceSpec> &current()
{
    // A local static is initialised once even when several threads make the first call together.
    // The reference handed out stays valid until the statics are destroyed at exit, so callers may
    // hold on to it.
    static const QList<DeviceSpec> table = makeTable();
    return table;
}

} // namespace BuiltInDevices
