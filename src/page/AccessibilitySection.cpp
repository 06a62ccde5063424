/*
 * Stacks a title over a fixed notice that ends in a link. Only the language varies, through the
 * strings; no app data is read, so the section looks the same for each app.
 */
#include "page/AccessibilitySection.h"

#include "page/SectionTitle.h"

QString AccessibilitySection::notice(const StoreStrings &strings)
{
    return strings.text(QStringLiteral("Der Entwickler hat noch nicht angegeben, welche Bedienungshilfen diese App "
                                       "unterstützt. "),
                        QStringLiteral("The developer has not yet indicated which accessibility features this app "
                                       "supports. "));
}

kit::View AccessibilitySection::view(const PageScope &s) const
{
    // The qualified name is needed: the local variable being declared here already hides the
    // static method of the same name.
    const kit::View notice = s.noteWithLink(AccessibilitySection::notice(strings),
                                            strings.text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")))
                                 .tag(QStringLiteral("accessibility.notice"));
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {SectionTitle{strings.text(QStringLiteral("Bedienungshilfen"), QStringLiteral("Accessibility"))}.view(s).tag(
             QStringLiteral("accessibility.title")),
         s.inMargins(notice, 10)});
}
