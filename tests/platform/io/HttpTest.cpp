/*
 * Runs requests, image loading and usage reports against a demo server inside the test, which is
 * told through faults to drop or stall connections. An answer arrives later through a callback,
 * and the request lives only as long as the returned Subscription, so tests hold it until they
 * have settled or waited. Time-outs follow a manual clock, which is moved once the server is known
 * to have the request.
 */
#include "platform/io/Http.h"

#include "platform/events/Activity.h"
#include "platform/io/ImageLoader.h"
#include "platform/io/Settings.h"
#include "platform/online/Analytics.h"
#include "support/OnlineTest.h"

#include <QBuffer>

namespace korvessa {
namespace {

using testing::ElementsAre;

class HttpTest : public OnlineTest {
protected:
    // The answer is added to answers_, where nullopt stands for a failure. The caller must keep
    // the result, since dropping it aborts the request.
    Subscription get(const QString& address)
    {
        return Http::get(address, [this](const Http::Body& body) { answers_.push_back(body); });
    }

    std::vector<Http::Body> answers_;
};

TEST_F(HttpTest, EveryFailureAnswersOnceAndLater)
{
    const auto expectFailure = [this](const QString& address) {
        answers_.clear();
        const Subscription request = get(address);
        // Nothing may have been answered before control returns to the event loop, even for an
        // address that could be refused at once. Otherwise the callback would run before the
        // caller has its handle.
        EXPECT_TRUE(answers_.empty());
        settle();
        EXPECT_THAT(answers_, ElementsAre(std::nullopt)) << qPrintable(address);
    };
    forEachFailure({}, [&] { expectFailure(Settings::current().web.probeUrl); });
    // These never reach a server: they are empty, use a scheme other than http, or lack a host.
    for (const char* address : {"", "file:///etc/hostname", "qrc:/settings.ini", "data:,a", "http:///a"}) {
        expectFailure(address);
    }
}

TEST_F(HttpTest, APostArrivesWholeAndOnceAlsoWhenItsConnectionCloses)
{
    for (const Parameters& form : {Parameters(), Parameters{{"message", "Go!"}}}) {
        // A server of its own, because Qt counts its retries for each host and port.
        DemoServer server({.athletes = kFewAthletes});
        server.setFault("/", DemoFault::drop());
        answers_.clear();
        const Subscription request = Http::post(server.origin() + "/post", form,
                                                [this](const Http::Body& body) { answers_.push_back(body); });
        settle();
        EXPECT_THAT(answers_, ElementsAre(std::nullopt));
        // A post that was sent again could take effect twice, so the server must have seen it once
        // although it got no answer. The assertion also guards the call of front below.
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_TRUE(server.requests().front().body == WebAddress::query(form).toLatin1());
    }
}

TEST_F(HttpTest, ASlowAnswerArrivesWithinTheTimeOut)
{
    server_.setFault("/", DemoFault::stall());
    const Subscription request = get(Settings::current().web.probeUrl);
    // The request has to be at the server before the clock moves, so that the advance uses up its
    // waiting time. Stopping 1 ms short leaves it alive to receive the released answer.
    ASSERT_TRUE(waitUntil([this] { return server_.stalledCount() == 1; }));
    clock_.advance(Settings::current().network.timeout - 1ms);
    server_.releaseStalled();

    ASSERT_TRUE(waitUntil([this] { return !answers_.empty(); }));
    EXPECT_TRUE(answers_.front());
}

TEST_F(HttpTest, DroppingTheHandleAbortsTheRequestEvenFromItsOwnAnswer)
{
    server_.setFault("/slow", DemoFault::stall());
    Subscription slow = get(server_.origin() + "/slow?access_token=secret");
    ASSERT_TRUE(waitUntil([this] { return server_.stalledCount() == 1; }));
    EXPECT_EQ(Activity::underWay(), QStringList{"GET " + server_.origin() + "/slow"})
        << "named without its query";
    Subscription quick;
    // Cancels its own handle while it is running, as well as another request that is still
    // stalled.
    quick = Http::get(server_.origin(), [&](const Http::Body&) {
        quick.cancel();
        slow.cancel();
    });

    // The stalled count falls to 0 when the server loses the connection, which shows that
    // cancelling closes it. The next checks make sure that no activity or time-out timer stays
    // behind.
    EXPECT_TRUE(waitUntil([this] { return server_.stalledCount() == 0; }));
    EXPECT_EQ(Activity::count(), 0);
    EXPECT_FALSE(clock_.nextWait());
    // Only requests made through get write here, so an empty list means that the cancelled slow
    // one never answered.
    EXPECT_TRUE(answers_.empty());
}

TEST_F(HttpTest, NoRequestWaitsForAnother)
{
    {
        SCOPED_TRACE("behind six that stall, as many as a host's connections");
        server_.setFault("/stalled", DemoFault::stall());
        // The handles live to the end of the block and keep all six requests stalled while the
        // seventh is made.
        std::vector<Subscription> stalled(6);
        for (Subscription& request : stalled) {
            request = get(server_.origin() + "/stalled");
        }
        ASSERT_TRUE(waitUntil([this] { return server_.stalledCount() == 6; }));
        const Subscription request = get(Settings::current().web.probeUrl);
        ASSERT_TRUE(waitUntil([this] { return answers_.size() == 1; }, nullptr, 5s));
        EXPECT_TRUE(answers_.front());
    }
    // A request whose connection closes unanswered is sent again on a new connection. One made while that
    // connection opens must not wait for the request sent again, which here never ends. Each round has a
    // server of its own, so that no kept connection is free to take the second request at once.
    SCOPED_TRACE("beside one sent again");
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        DemoServer server({.athletes = kFewAthletes});
        // The counter is kept in the lambda, hence mutable. The first request for /again is
        // dropped and its repetition stalls, while other paths get no fault.
        server.setFaultHook([seen = 0](const DemoRequest& request) mutable -> std::optional<DemoFault> {
            if (request.path() != "/again") {
                return std::nullopt;
            }
            return ++seen == 1 ? DemoFault::drop() : DemoFault::stall();
        });
        answers_.clear();
        const Subscription again = get(server.origin() + "/again");
        // The second request may start only after the server has seen the first, or the two would
        // not meet while the new connection opens.
        ASSERT_TRUE(waitUntil([&] { return !server.requests("/again").empty(); }));
        const Subscription request = get(server.origin() + "/other");
        ASSERT_TRUE(waitUntil([this] { return answers_.size() == 1; }, nullptr, 5s)) << "round " << round;
    }
}

TEST_F(HttpTest, AnalyticsGoToTheCollectorIfThereIsOne)
{
    Settings settings = Settings::current();
    PageViewTracker tracker("WQ-1");
    // The second round has no collector and must send nothing, so the two expected targets both
    // come from the first.
    for (const QString& collector : {server_.origin() + "/collect", QString()}) {
        settings.analytics.collectorUrl = collector;
        Settings::setCurrent(settings);
        const UsageReport report("KEY");
        // The text holds characters with a meaning in a query. They must arrive escaped, with the
        // plus as %2B and the space as %20.
        tracker.trackPageview("a|b+c d");
        settle();
    }
    EXPECT_THAT(takeTargets(), testing::UnorderedElementsAre("/collect?usage_key=KEY",
                                                             "/collect?property=WQ-1&page=a%7Cb%2Bc%20d"));
}

class ImageLoaderTest : public OnlineTest {
protected:
    /// 40 x 80: red above, blue below.
    static QByteArray portrait(const char* format = "png")
    {
        QImage image(40, 80, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // This second image works on the same memory but claims only 40 rows, so its fill colours
        // just the upper half. It depends on both having the same width and format, and so the
        // same row length.
        QImage(image.bits(), 40, 40, image.format()).fill(Qt::red);
        QBuffer buffer;
        image.save(&buffer, format);
        return buffer.data();
    }

    // Expects exactly one answer and returns its image, which is null on failure. The mock stands
    // before the subscription, so it is destroyed after it.
    QImage load(const std::optional<ImageBox>& box = {})
    {
        testing::MockFunction<void(const QImage&)> answer;
        QImage image;
        EXPECT_CALL(answer, Call).WillOnce(testing::SaveArg<0>(&image));
        const QString address = Settings::current().web.probeUrl;
        const Subscription loading = box ? ImageLoader::load(address, *box, answer.AsStdFunction())
                                         : ImageLoader::load(address, answer.AsStdFunction());
        settle();
        return image;
    }
};

TEST_F(ImageLoaderTest, BringsAPictureIntoABox)
{
    using enum ImageBox::Scaling;
    struct Case {
        ImageBox box;
        QColor topLeft;
        QColor bottomRight;
    };
    // Covering 20 x 20 scales the picture to 20 x 40 and keeps the middle 20 rows, 10 red and 10
    // blue. Fitting gives 10 x 20 at the left, so the pixel at 19, 19 is empty.
    const Case cases[] = {
        {{{20, 20}}, Qt::red, Qt::red},
        {{{20, 20}, Cover, Qt::AlignCenter}, Qt::red, Qt::blue},
        {{{20, 20}, Fit, Qt::AlignLeft | Qt::AlignTop}, Qt::red, Qt::transparent},
    };
    answerAllWith(portrait());
    EXPECT_EQ(load().size(), QSize(40, 80));
    for (const Case& wanted : cases) {
        const QImage image = load(wanted.box);
        ASSERT_EQ(image.size(), wanted.box.size);
        EXPECT_EQ(image.pixelColor(0, 0), wanted.topLeft);
        EXPECT_EQ(image.pixelColor(19, 19), wanted.bottomRight);
    }
    EXPECT_TRUE(load(ImageBox{{0, -1}}).isNull());
}

TEST_F(ImageLoaderTest, WhatIsNoUsablePictureGivesANullImage)
{
    QByteArray huge = portrait("jpeg");
    // In a JPEG, the height and width follow 5 bytes after the start of this marker, 2 bytes each.
    // 0x1F40 makes both 8000, so the header promises a picture far larger than the data.
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\x1F\x40\x1F\x40");
    const QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";

    // The PNG is cut off after 60 bytes. The drawing is well-formed but must be refused as well.
    forEachFailure({"", "words", portrait().left(60), huge, drawing},
                   [this] { EXPECT_TRUE(load().isNull()); });
}

} // namespace
} // namespace korvessa
