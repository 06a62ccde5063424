/*
 * Drives a ReviewPaging object by hand, with no network and no view. Each test sets a key, takes a
 * request from begin() and hands its ticket back to finish(), with a batch of reviews or with
 * nullopt for a failure. The checks then read the merged list, the next offset, the footer and the
 * load triggers. A ticket counts only while its request is the current one: a second finish() or a
 * changed key makes it worthless.
 */
#include "subpages/ReviewPaging.h"

#include "IdsOf.h"

#include <gtest/gtest.h>

namespace {

StoreAPI::ReviewBatch answer(QStringList ids, std::optional<qint64> next)
{
    // A batch with `next` set promises more from that offset; nullopt marks the last batch.
    StoreAPI::ReviewBatch page;
    for (const QString &id : ids)
        page.reviews.append(Review{id, std::nullopt});
    page.next = next;
    return page;
}

const LoadKey us{QStringLiteral("1"), QStringLiteral("us"), QStringLiteral("en-US")};
const LoadKey de{QStringLiteral("1"), QStringLiteral("de"), QStringLiteral("de-DE")};

} // namespace

TEST(ReviewPaging, OneRequestAtATimeUntilTheEnd)
{
    ReviewPaging pager;
    pager.setKey(us);
    EXPECT_EQ(pager.footer(), ReviewPaging::Footer::nothing);
    EXPECT_TRUE(pager.wantsLoadOnAppear());
    const auto first = pager.begin();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->offset, 0);
    EXPECT_EQ(first->key, us);
    EXPECT_EQ(pager.footer(), ReviewPaging::Footer::spinner);
    // A second trigger while the request runs sends nothing.
    EXPECT_FALSE(pager.begin());
    EXPECT_TRUE(pager.finish(first->ticket, answer({"a", "b"}, 20)));
    EXPECT_FALSE(pager.wantsLoadOnAppear());
    // Only the last listed card asks for more: with a and b listed, a stays quiet and b triggers
    // the request at offset 20.
    EXPECT_FALSE(pager.wantsLoadAfterCard(QStringLiteral("a")));
    EXPECT_TRUE(pager.wantsLoadAfterCard(QStringLiteral("b")));
    const auto second = pager.begin();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->offset, 20);
    // An answer is taken once.
    EXPECT_TRUE(pager.finish(second->ticket, answer({"c"}, std::nullopt)));
    EXPECT_FALSE(pager.finish(second->ticket, answer({"d"}, 40)));
    EXPECT_EQ(idsOf(pager.reviews()), (QStringList{"a", "b", "c"}));
    // Had the used ticket been taken again, d would be listed and next would be 40, so begin()
    // would hand out another request.
    EXPECT_EQ(pager.next(), std::nullopt);
    EXPECT_FALSE(pager.begin());
    EXPECT_EQ(pager.footer(), ReviewPaging::Footer::nothing);
}

TEST(ReviewPaging, EndsAndFooters)
{
    struct Case {
        const char *name;
        std::vector<std::optional<StoreAPI::ReviewBatch>> answers; // nullopt: a failed request
        QStringList listed;
        std::optional<qint64> next;
        ReviewPaging::Footer footer;
    };
    // In the repeats row the first answer a, b, a lists a and b, and the second, b, c, c, adds
    // only c. The next offset still moves to 40, even when an answer adds nothing. A later failure
    // keeps the listed cards but clears the offset 20 given before it.
    const Case cases[] = {
        {"empty", {answer({}, std::nullopt)}, {}, std::nullopt, ReviewPaging::Footer::noReviews},
        {"empty with a next link", {answer({}, 20)}, {}, 20, ReviewPaging::Footer::nothing},
        {"failure first", {std::nullopt}, {}, std::nullopt, ReviewPaging::Footer::failed},
        {"failure later", {answer({"a"}, 20), std::nullopt}, {"a"}, std::nullopt, ReviewPaging::Footer::failed},
        {"repeats within and across answers",
         {answer({"a", "b", "a"}, 20), answer({"b", "c", "c"}, 40)},
         {"a", "b", "c"},
         40,
         ReviewPaging::Footer::nothing},
        {"only repeats with a next link", {answer({"a"}, 20), answer({"a"}, 40)}, {"a"}, 40, ReviewPaging::Footer::nothing},
    };
    for (const Case &c : cases) {
        ReviewPaging pager;
        pager.setKey(us);
        for (const auto &a : c.answers) {
            const auto request = pager.begin();
            // Every scripted answer needs a request of its own, so only the last answer of a row
            // may end the list.
            ASSERT_TRUE(request) << c.name;
            pager.finish(request->ticket, a);
        }
        EXPECT_EQ(idsOf(pager.reviews()), c.listed) << c.name;
        EXPECT_EQ(pager.next(), c.next) << c.name;
        EXPECT_EQ(pager.footer(), c.footer) << c.name;
        EXPECT_FALSE(pager.loading()) << c.name;
    }
    // Failed is final.
    ReviewPaging failed;
    failed.setKey(us);
    failed.finish(failed.begin()->ticket, std::nullopt);
    EXPECT_FALSE(failed.begin());
}

// A new storefront while the page is open: the list starts over at offset 0
// and the old storefront's answer is dropped when it arrives.
TEST(ReviewPaging, KeyChangeStartsOverAndDropsOldAnswers)
{
    ReviewPaging pager;
    pager.setKey(us);
    pager.finish(pager.begin()->ticket, answer({"a", "b"}, 20));
    const auto old = pager.begin();
    ASSERT_TRUE(old);
    // Setting an equal key reports no change and leaves the running request alone.
    EXPECT_FALSE(pager.setKey(us));
    EXPECT_TRUE(pager.loading());

    EXPECT_TRUE(pager.setKey(de));
    EXPECT_TRUE(pager.reviews().isEmpty());
    // Offset 0 means that the first request is still due, while nullopt would mean the end of the
    // list.
    EXPECT_EQ(pager.next(), 0);
    EXPECT_FALSE(pager.loading());
    EXPECT_FALSE(pager.failed());
    const auto fresh = pager.begin();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->offset, 0);
    EXPECT_EQ(fresh->key, de);
    // The new request is running at this point, so a mere check for loading would let us-1 into
    // the German list; the ticket tells the two apart.
    EXPECT_FALSE(pager.finish(old->ticket, answer({"us-1"}, 40)));
    EXPECT_TRUE(pager.reviews().isEmpty());
    EXPECT_TRUE(pager.finish(fresh->ticket, answer({"de-1"}, std::nullopt)));
    EXPECT_EQ(idsOf(pager.reviews()), QStringList{"de-1"});

    // A failure under the old key does not fail the new one.
    pager.setKey(us);
    // Here no request runs under the new key when the late failure arrives.
    const auto again = pager.begin();
    pager.setKey(de);
    EXPECT_FALSE(pager.finish(again->ticket, std::nullopt));
    EXPECT_FALSE(pager.failed());
}
