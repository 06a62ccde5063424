/*
 * Builds the media chains from plain key lists, turning each key into a pick without a required
 * size. The three iPhone chains hold the same eight keys and the two iPad chains the same five, so
 * only the order of preference differs. The Duo chains put a size-bound pick in front and append
 * those shared chains.
 */
#include "devices/MediaChains.h"

namespace MediaChains {

namespace {

QStringList keys(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *key : list)
        result.append(QString::fromLatin1(key));
    return result;
}

} // namespace

QList<MediaPick> picks(const QStringList &keys)
{
    QList<MediaPick> result;
    result.reserve(keys.size());
    for (const QString &key : keys)
        result.append(MediaPick{key, std::nullopt});
    return result;
}

const QList<MediaPick> &iPhoneLarge()
{
    static const QList<MediaPick> chain =
        picks(keys({"iphone_d74", "iphone_6_5", "iphone_d73", "iphone_5_8", "iphone6+", "iphone6", "iphone5", "iphone"}));
    return chain;
}

const QList<MediaPick> &iPhoneMedium()
{
    // Same as the large chain, except that "iphone_d73" moves from third place to first.
    static const QList<MediaPick> chain =
        picks(keys({"iphone_d73", "iphone_d74", "iphone_6_5", "iphone_5_8", "iphone6+", "iphone6", "iphone5", "iphone"}));
    return chain;
}

const QList<MediaPick> &iPhoneSmall()
{
    static const QList<MediaPick> chain =
        picks(keys({"iphone6", "iphone6+", "iphone_5_8", "iphone_d73", "iphone_6_5", "iphone_d74", "iphone5", "iphone"}));
    return chain;
}

const QList<MediaPick> &iPadLarge()
{
    static const QList<MediaPick> chain = picks(keys({"ipadPro_2018", "ipadPro", "ipad_11", "ipad_10_5", "ipad"}));
    return chain;
}

const QList<MediaPick> &iPadMedium()
{
    static const QList<MediaPick> chain = picks(keys({"ipad_11", "ipadPro_2018", "ipadPro", "ipad_10_5", "ipad"}));
    return chain;
}

const QList<MediaPick> &duoOuterChain()
{
    // Calling iPhoneMedium() here builds that chain first if need be, so no start-up order between
    // the statics matters. The result has nine entries. The first pick's size makes
    // MediaPick::filter accept 1398 × 2034 or 2034 × 1398 only.
    static const QList<MediaPick> chain = [] {
        QList<MediaPick> list{MediaPick{QStringLiteral("cassatt"), std::array<int, 2>{1398, 2034}}};
        list += iPhoneMedium();
        return list;
    }();
    return chain;
}

const QList<MediaPick> &duoInnerChain()
{
    // The order of the appends is the order of preference: one sized pick, five iPad keys, then
    // eight iPhone keys, fourteen in all.
    static const QList<MediaPick> chain = [] {
        QList<MediaPick> list{MediaPick{QStringLiteral("cassatt"), std::array<int, 2>{2007, 2853}}};
        list += iPadLarge();
        list += iPhoneLarge();
        return list;
    }();
    return chain;
}

} // namespace MediaChains
