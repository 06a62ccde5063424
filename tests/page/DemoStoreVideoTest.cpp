/*
 * Runs the demo store as a process and fetches one clip from it over HTTP, first as raw byte
 * ranges, then through the looping player. The range test compares each answer with the clip's
 * bytes read from the data directory, so the store has to serve that same file. The loop test
 * counts the frames delivered to a watcher and needs a video backend, without which it is skipped.
 */
#include "page/VideoPlayback.h"

#include "DemoStoreProcess.h"
#include "SpinUntil.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <gtest/gtest.h>

namespace {

// Names the same clip as the file read in clipBytes(); change both together.
const QString clipPath = QStringLiteral("/video/lumenote-preview-d74.mp4");

QByteArray clipBytes()
{
    // A file that cannot be opened gives an empty array, which the size check in the range test
    // turns into a failure.
    QFile file(QStringLiteral(VITROLAN_DEMO_DATA_DIR "/videos/lumenote-preview-d74.mp4"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Answer {
    int status = 0;
    QByteArray contentRange;
    QByteArray acceptRanges;
    QByteArray body;
};

// Blocks until the reply has finished. An empty range sends no Range header at all, which makes it
// a plain request for the whole clip.
Answer get(const QString &address, const QByteArray &range)
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // An error status such as 416 also ends in finished, so the loop quits for it too. The reply
    // belongs to the local manager, so everything needed is copied out before returning.
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Range"),
                  reply->rawHeader("Accept-Ranges"), reply->readAll()};
    reply->deleteLater();
    return answer;
}

} // namespace

// Players seek in a clip, and loop it, by asking for its bytes from a
// position on: the demo store answers such requests as a content server does.
TEST(DemoStoreVideoTest, ClipsAreServedInTheRangesPlayersAskFor)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "the demo store did not start";
    const QByteArray clip = clipBytes();
    // The "bytes=1000-" row needs at least one byte from position 1000 on.
    ASSERT_GT(clip.size(), 1000);
    const QByteArray total = QByteArray::number(clip.size());
    // Range ends are inclusive, so the last position is size - 1. In a clip of 5000 bytes,
    // "bytes=-10" is answered as 4990-4999/5000.
    const QByteArray lastByte = QByteArray::number(clip.size() - 1);
    const struct {
        const char *range;
        int status;
        QByteArray contentRange;
        QByteArray body;
    } cases[] = {
        {"", 200, {}, clip},
        {"bytes=0-", 206, "bytes 0-" + lastByte + "/" + total, clip},
        {"bytes=100-199", 206, "bytes 100-199/" + total, clip.mid(100, 100)},
        {"bytes=1000-", 206, "bytes 1000-" + lastByte + "/" + total, clip.mid(1000)},
        {"bytes=-10", 206, "bytes " + QByteArray::number(clip.size() - 10) + "-" + lastByte + "/" + total, clip.right(10)},
        // Past the end: cut to the body.
        {"bytes=10-99999999", 206, "bytes 10-" + lastByte + "/" + total, clip.mid(10)},
        {"bytes=99999999-", 416, "bytes */" + total, {}},
        // Several ranges or nonsense: the whole clip.
        {"bytes=0-9,20-29", 200, {}, clip},
        {"bytes=9-0", 200, {}, clip},
        {"items=0-9", 200, {}, clip},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        const Answer answer = get(store.base() + clipPath, c.range);
        EXPECT_EQ(answer.status, c.status);
        // For the 200 rows this expects an empty value: a whole body carries no Content-Range.
        EXPECT_EQ(answer.contentRange, c.contentRange);
        if (c.status != 416) {
            EXPECT_EQ(answer.acceptRanges, QByteArray("bytes"));
            EXPECT_EQ(answer.body, c.body);
        }
    }
}

// A strip video loops without end: against the demo store the player gets
// past the clip's last frame (120 of them) into the next round.
TEST(DemoStoreVideoTest, StripVideoLoopsAgainstTheDemoStore)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << "no video backend on this machine";
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "the demo store did not start";
    VideoPlayback playback(VideoPlayback::Mode::loopingMuted);
    int frames = 0;
    const auto counter = std::make_shared<kit::LivePicture::Watcher>([&frames](const kit::LivePicture *) { ++frames; });
    // Watching starts before play() so that the count includes the first frame.
    playback.picture()->watch(counter);
    playback.play(QUrl(store.base() + clipPath));
    // More than 150 frames cannot come from one round of 120. The second condition ends the wait
    // early if playback stops after it has begun; requiring a frame first keeps the start-up phase
    // from counting as a stop.
    EXPECT_TRUE(spinUntil([&] { return frames > 150 || (frames > 0 && !playback.isPlaying()); }));
    EXPECT_GT(frames, 150);
    EXPECT_TRUE(playback.isPlaying());
}
