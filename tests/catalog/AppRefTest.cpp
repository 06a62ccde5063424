/*
 * Checks how a reference to an app is written to JSON, read back and compared. A value goes
 * through toJson or encodeList, and fromJson or decodeStoredList reads it again. The two readers
 * differ in strictness: fromJson refuses a damaged object, while decodeStoredList skips damaged
 * entries and gives an empty list for text it cannot use. The equality tests then show that id
 * alone does not make two references equal.
 */
#include "catalog/AppRef.h"
#include "DeepNesting.h"

#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Sets the optional fields too, so a test can change one field of a copy and know that nothing
// else differs.
AppRef fullRef()
{
    return AppRef{QStringLiteral("42"),
                  QStringLiteral("Notizen"),
                  QStringLiteral("Dev"),
                  QStringLiteral("7"),
                  QStringLiteral("https://img.example/128x128bb.png"),
                  true};
}

TEST(AppRefStoredForm, AbsentOptionalsAreLeftOut)
{
    const AppRef bare{QStringLiteral("1"), QStringLiteral("A"), std::nullopt, std::nullopt, std::nullopt, false};
    const QJsonObject object = bare.toJson();
    // QJsonObject returns its keys sorted, so this order says nothing about the order of insertion
    // in toJson.
    EXPECT_EQ(object.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("isMac"), QStringLiteral("name")}));
    EXPECT_EQ(object.value(QStringLiteral("isMac")), QJsonValue(false));

    const QJsonObject full = fullRef().toJson();
    EXPECT_EQ(full.size(), 6);
    EXPECT_EQ(full.value(QStringLiteral("developerID")), QJsonValue(QStringLiteral("7")));
}

TEST(AppRefStoredForm, ListRoundTrip)
{
    // The third entry has empty texts for name and developer. They must come back as present but
    // empty, since an empty optional would not equal the original.
    const QList<AppRef> refs{
        fullRef(), AppRef{QStringLiteral("1"), QStringLiteral("A"), std::nullopt, std::nullopt, std::nullopt, false},
        AppRef{QStringLiteral("2"), QStringLiteral(""), QStringLiteral(""), std::nullopt, std::nullopt, false}};
    const QByteArray stored = AppRef::encodeList(refs);
    EXPECT_TRUE(QJsonDocument::fromJson(stored).isArray());
    EXPECT_EQ(AppRef::decodeStoredList(stored), refs);
}

TEST(AppRefStoredForm, StrictSingleDecode)
{
    // Key order and unknown keys do not matter, and null is accepted for an optional key. A wrong
    // type fails even there, as iconURL 5 shows.
    const struct {
        const char *json;
        bool ok;
    } cases[] = {
        {R"({"id":"1","name":"A","isMac":false})", true},
        {R"({"isMac":true,"name":"A","id":"1","developer":null,"extra":3})", true},
        {R"({"id":"1","name":"A"})", false},
        {R"({"id":"1","name":"A","isMac":0})", false},
        {R"({"id":"1","isMac":false})", false},
        {R"({"id":1,"name":"A","isMac":false})", false},
        {R"({"id":"1","name":"A","isMac":false,"iconURL":5})", false},
    };
    for (const auto &c : cases) {
        const auto ref = AppRef::fromJson(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(ref.ok(), c.ok) << c.json;
    }
    const auto nulled =
        AppRef::fromJson(QJsonDocument::fromJson(R"({"id":"1","name":"A","isMac":false,"developer":null})").object());
    ASSERT_TRUE(nulled.ok());
    EXPECT_FALSE(nulled->developer);
}

TEST(AppRefStoredList, BrokenEntriesAreDroppedOthersKept)
{
    const struct {
        const char *name;
        QByteArray stored;
        QStringList ids;
    } cases[] = {
        {"AllGood", R"([{"id":"1","name":"A","isMac":false},{"id":"2","name":"B","isMac":true}])", {"1", "2"}},
        {"MissingName", R"([{"id":"1","isMac":false},{"id":"2","name":"B","isMac":true}])", {"2"}},
        {"MacAsNumber", R"([{"id":"1","name":"A","isMac":1},{"id":"2","name":"B","isMac":true}])", {"2"}},
        {"NotAnObject", R"([7,"x",null,{"id":"3","name":"C","isMac":false}])", {"3"}},
        {"Empty", "", {}},
        {"NotJson", "[{", {}},
        {"ObjectNotList", R"({"id":"1","name":"A","isMac":false})", {}},
        {"NestedFarTooDeep", DeepNesting::jsonArrays(200'000), {}},
    };
    for (const auto &c : cases) {
        QStringList ids;
        for (const AppRef &ref : AppRef::decodeStoredList(c.stored))
            ids << ref.id;
        // Comparing the id lists also checks that the surviving entries keep their order.
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST(AppRefEquality, AllFieldsCountIdentityIsId)
{
    AppRef a = fullRef();
    AppRef renamed = a;
    renamed.name = QStringLiteral("Other");
    EXPECT_NE(a, renamed);
    EXPECT_EQ(a.id, renamed.id);
    AppRef otherIcon = a;
    otherIcon.iconURL = QStringLiteral("https://img.example/other.png");
    EXPECT_NE(a, otherIcon);
    EXPECT_EQ(a, fullRef());
    EXPECT_EQ(qHash(a), qHash(fullRef()));
    // Four values go in and three stay: a and fullRef() are equal and merge, while renamed and
    // otherIcon remain despite the shared id.
    EXPECT_EQ((QSet<AppRef>{a, renamed, otherIcon, fullRef()}).size(), 3);
}

} // namespace
