/*
 * Maps symbol names to icon-font glyphs, along with the numbers SymbolNode needs to size and place
 * them. The rows sit in a constant array, and a hash built on the first lookup holds pointers into
 * that array, so rows are not copied. SymbolNode looks a name up when it measures and again when
 * it paints, and both lookups reach the same row, which keeps the box and the ink in step. Scale,
 * width and baseline are multiples of the font size; rotation is in degrees. The list of names is
 * read from the array itself and does not need the hash.
 */
#include "kit/text/SymbolTable.h"

#include <QHash>

namespace kit {
namespace {

// Every symbol name the pages use, with its glyph. Material icons fill about
// 5/6 of their em square; 1.15 brings a filled icon to nearly the full point
// size of the text beside it. Thin strokes (chevrons) need more, wide ones
// (battery) less.
const SymbolGlyph kSymbols[] = {
    // name                              icon name                 code    scale width  base  rot  mirror
    {"app.badge.checkmark", "app_registration", 0xef40, 1.15, 1.20, 0.00, 0, false},
    {"appletv", "tv", 0xe333, 1.15, 1.25, 0.00, 0, false},
    {"applewatch", "watch", 0xe334, 1.15, 0.95, 0.00, 0, false},
    {"arcade.stick", "videogame_asset", 0xe338, 1.15, 1.20, 0.00, 0, false},
    {"arcade.stick.console.fill", "videogame_asset", 0xe338, 1.20, 1.30, 0.00, 0, false},
    {"arrow.uturn.down.circle.fill", "settings_backup_restore", 0xe8ba, 1.15, 1.20, 0.00, 0, false},
    {"bag", "local_mall", 0xe54c, 1.15, 1.10, 0.00, 0, false},
    {"battery.100", "battery_full", 0xe1a4, 1.45, 1.55, 0.00, 90, false},
    {"cellularbars", "signal_cellular_alt", 0xe202, 1.15, 1.15, 0.00, 0, false},
    {"chart.bar", "bar_chart", 0xe26b, 1.15, 1.15, 0.00, 0, false},
    {"checkmark.circle", "check_circle_outline", 0xe92d, 1.15, 1.20, 0.00, 0, false},
    {"checkmark.circle.fill", "check_circle", 0xe86c, 1.15, 1.20, 0.00, 0, false},
    {"checkmark.seal", "verified", 0xef76, 1.15, 1.20, 0.00, 0, false},
    {"chevron.down", "expand_more", 0xe5cf, 1.35, 0.95, 0.00, 0, false},
    {"chevron.left", "chevron_left", 0xe5cb, 1.40, 0.65, 0.00, 0, false},
    {"chevron.right", "chevron_right", 0xe5cc, 1.40, 0.65, 0.00, 0, false},
    {"chevron.up.chevron.down", "unfold_more", 0xe5d7, 1.25, 0.75, 0.00, 0, false},
    {"circle.dotted", "radio_button_unchecked", 0xe836, 1.15, 1.20, 0.00, 0, false},
    {"circle.lefthalf.filled", "brightness_medium", 0xe1ae, 1.15, 1.20, 0.00, 0, false},
    {"clock", "schedule", 0xe8b5, 1.15, 1.20, 0.00, 0, false},
    {"creditcard", "credit_card", 0xe870, 1.15, 1.30, 0.00, 0, false},
    {"doc.text.image.fill", "article", 0xef42, 1.15, 1.05, 0.00, 0, false},
    {"ellipsis.circle", "pending", 0xef64, 1.15, 1.20, 0.00, 0, false},
    {"exclamationmark.triangle", "report_problem", 0xe8b2, 1.15, 1.25, 0.00, 0, false},
    {"exclamationmark.triangle.fill", "warning", 0xe002, 1.15, 1.25, 0.00, 0, false},
    {"eye", "visibility", 0xe8f4, 1.15, 1.30, 0.00, 0, false},
    {"gamecontroller", "sports_esports", 0xea28, 1.15, 1.35, 0.00, 0, false},
    {"gamecontroller.fill", "sports_esports", 0xea28, 1.20, 1.40, 0.00, 0, false},
    {"gearshape", "settings", 0xe8b8, 1.15, 1.20, 0.00, 0, false},
    {"globe", "public", 0xe80b, 1.15, 1.20, 0.00, 0, false},
    {"hammer", "build", 0xe869, 1.15, 1.20, 0.00, 0, false},
    {"hand.raised.fill", "pan_tool", 0xe925, 1.15, 1.05, 0.00, 0, false},
    {"heart", "favorite_border", 0xe87e, 1.15, 1.20, 0.00, 0, false},
    {"heart.circle.fill", "favorite", 0xe87d, 1.15, 1.20, 0.00, 0, false},
    {"heart.fill", "favorite", 0xe87d, 1.15, 1.20, 0.00, 0, false},
    {"hourglass", "hourglass_empty", 0xe88b, 1.15, 0.90, 0.00, 0, false},
    {"info.circle", "info_outline", 0xe88f, 1.15, 1.20, 0.00, 0, false},
    {"ipad", "tablet_mac", 0xe331, 1.15, 1.05, 0.00, 0, false},
    {"iphone", "phone_iphone", 0xe325, 1.15, 0.80, 0.00, 0, false},
    {"laurel.leading", "spa", 0xeb4c, 1.30, 0.70, 0.00, -30, false},
    {"laurel.trailing", "spa", 0xeb4c, 1.30, 0.70, 0.00, 30, true},
    {"location", "location_on", 0xe0c8, 1.15, 1.00, 0.00, 0, false},
    {"macbook", "laptop_mac", 0xe320, 1.15, 1.40, 0.00, 0, false},
    {"magnifyingglass", "search", 0xe8b6, 1.15, 1.10, 0.00, 0, false},
    {"moon", "dark_mode", 0xe51c, 1.15, 1.10, 0.00, 0, false},
    {"number", "tag", 0xe9ef, 1.15, 1.05, 0.00, 0, false},
    {"paintbrush.pointed", "brush", 0xe3ae, 1.15, 1.15, 0.00, 0, false},
    {"paperplane", "send", 0xe163, 1.15, 1.20, 0.00, -30, false},
    {"pause.fill", "pause", 0xe034, 1.15, 1.00, 0.00, 0, false},
    {"person.3.fill", "groups", 0xf233, 1.20, 1.45, 0.00, 0, false},
    {"person.badge.shield.checkmark", "verified_user", 0xe8e8, 1.15, 1.20, 0.00, 0, false},
    {"person.crop.circle", "account_circle", 0xe853, 1.15, 1.20, 0.00, 0, false},
    {"person.crop.circle.badge.plus", "person_add", 0xe7fe, 1.15, 1.30, 0.00, 0, false},
    {"person.crop.circle.badge.xmark", "no_accounts", 0xf03e, 1.15, 1.20, 0.00, 0, false},
    {"person.crop.circle.fill", "account_circle", 0xe853, 1.15, 1.20, 0.00, 0, false},
    {"person.crop.square", "account_box", 0xe851, 1.15, 1.20, 0.00, 0, false},
    {"person.text.rectangle", "badge", 0xea67, 1.15, 1.30, 0.00, 0, false},
    {"photo.on.rectangle", "photo_library", 0xe413, 1.15, 1.25, 0.00, 0, false},
    {"play.fill", "play_arrow", 0xe037, 1.15, 1.00, 0.00, 0, false},
    {"questionmark.circle", "help_outline", 0xe8fd, 1.15, 1.20, 0.00, 0, false},
    {"rectangle", "crop_square", 0xe3c6, 1.15, 1.25, 0.00, 0, false},
    {"rectangle.split.2x1", "vertical_split", 0xe949, 1.15, 1.30, 0.00, 0, false},
    {"rectangle.split.3x1", "view_column", 0xe8ec, 1.15, 1.30, 0.00, 0, false},
    {"rectangle.split.3x1.fill", "view_week", 0xe8f3, 1.15, 1.30, 0.00, 0, false},
    {"rotate.left", "rotate_left", 0xe419, 1.15, 1.10, 0.00, 0, false},
    {"safari", "explore", 0xe87a, 1.15, 1.20, 0.00, 0, false},
    {"sidebar.trailing", "view_sidebar", 0xf114, 1.15, 1.30, 0.00, 0, false},
    {"square.and.arrow.down", "file_download", 0xe2c4, 1.15, 1.05, 0.00, 0, false},
    {"square.and.arrow.up", "ios_share", 0xe6b8, 1.15, 1.05, -0.05, 0, false},
    {"square.and.pencil", "edit_note", 0xe745, 1.15, 1.20, 0.00, 0, false},
    {"square.grid.2x2", "grid_view", 0xe9b0, 1.15, 1.20, 0.00, 0, false},
    {"square.stack.3d.up.fill", "layers", 0xe53b, 1.20, 1.20, 0.00, 0, false},
    {"star", "star_border", 0xe83a, 1.15, 1.15, 0.00, 0, false},
    {"star.fill", "star", 0xe838, 1.15, 1.15, 0.00, 0, false},
    {"star.leadinghalf.filled", "star_half", 0xe839, 1.15, 1.15, 0.00, 0, false},
    {"sun.max", "light_mode", 0xe518, 1.15, 1.20, 0.00, 0, false},
    {"tvos", "tv", 0xe333, 1.15, 1.25, 0.00, 0, false},
    {"visionpro", "vrpano", 0xf082, 1.15, 1.40, 0.00, 0, false},
    {"wifi", "wifi", 0xe63e, 1.10, 1.15, 0.00, 0, false},
    {"xmark", "close", 0xe5cd, 1.30, 0.95, 0.00, 0, false},
    {"xmark.circle", "highlight_off", 0xe888, 1.15, 1.20, 0.00, 0, false},
    {"xmark.circle.fill", "cancel", 0xe5c9, 1.15, 1.20, 0.00, 0, false},
};

// Lookup by name over the rows above. The key has to be the name, because a codepoint is not
// unique: heart.fill and heart.circle.fill both use 0xe87d, and the two laurels share 0xeb4c, with
// rotation -30 against 30 plus mirroring making one the reflection of the other.
const QHash<QString, const SymbolGlyph *> &index()
{
    // Initialising a local static is thread-safe in C++, so the first lookups may come from
    // several threads at once and the lambda still runs a single time. The hash is const from then
    // on, so later lookups read it without a lock.
    static const QHash<QString, const SymbolGlyph *> table = [] {
        QHash<QString, const SymbolGlyph *> t;
        // The loop variable must stay a reference: the address stored below has to be that of the
        // array's row, and with a copy it would dangle after each pass. If two rows had the same
        // name, the later one would replace the earlier, since insert overwrites.
        for (const SymbolGlyph &g : kSymbols)
            t.insert(QString::fromLatin1(g.name), &g);
        return t;
    }();
    return table;
}

} // namespace

// Returns null for a name with no row; SymbolNode then reserves a square of the font size and
// paints a crossed box. The match is exact and case-sensitive. The row lives as long as the
// program, so callers may keep the pointer and must not delete it. For example, chevron.left at
// font size 20 gives a box 0.65 * 20 = 13 points wide and a glyph size of 1.40 * 20 = 28, before
// any shrinking to fit. The baseline of -0.05 for square.and.arrow.up moves its anchor 0.05 * 20 =
// 1 point up, as y grows downward.
const SymbolGlyph *findSymbol(const QString &name)
{
    // The explicit default makes a miss a plain null and adds no entry to the shared hash.
    return index().value(name, nullptr);
}

// Names come back in table order, which a walk over the hash would not guarantee. Each call builds
// a new list, so the caller may change or sort its copy.
QStringList knownSymbolNames()
{
    QStringList names;
    for (const SymbolGlyph &g : kSymbols)
        names.append(QString::fromLatin1(g.name));
    return names;
}

} // namespace kit
