/*
 * Starts a demo server inside the test process and questions it over real HTTP on the loopback
 * address. The fixture gives each test a fresh server, and its helpers build on one another:
 * `json` parses what `body` returns, and `body` filters what `get` fetches with a new client. The
 * client is built from `origin`, so a test that replaces `server` has to read `origin` again
 * before its next request. Tests of stalled or late requests send them from other threads and wait
 * for the server's count or for a future.
 */
#include "demo/DemoServer.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <thread>

namespace korvessa {
namespace {

const QString kMediaBase = "/sitecore/shell/sitecore/content/Applications/~/media/MobileWebContentImages/";

class DemoServerTest : public testing::Test {
protected:
    [[nodiscard]] httplib::Client client() const
    {
        // The addresses here are already percent-encoded, and the tweet test depends on the
        // difference between a raw plus sign and %2B, so the client must send them as written.
        httplib::Client client(origin.toStdString());
        client.set_url_encode(false);
        return client;
    }

    // Takes its own copy because `remove` edits the string in place. Full addresses from the
    // server's replies and bare paths both work. The result converts to false when no complete
    // reply arrived.
    [[nodiscard]] httplib::Result get(QString address) const
    {
        return client().Get(address.remove(origin).toStdString());
    }

    // A failed request and a status other than 200 both come back as an empty array, just like an
    // empty reply.
    [[nodiscard]] QByteArray body(const QString& address) const
    {
        const httplib::Result result = get(address);
        return result && result->status == 200 ? QByteArray::fromStdString(result->body) : QByteArray();
    }

    // An empty body parses to a null document, whose members are undefined, so a failed request
    // shows up as a failed expectation and not as a crash.
    [[nodiscard]] QJsonDocument json(const QString& address) const
    {
        return QJsonDocument::fromJson(body(address));
    }

    // `std::launch::async` gives the request its own thread; a deferred call would not be sent
    // until someone asked for the result. True means that a reply came, whatever its status. The
    // future's destructor waits for the thread, so a stalled request has to be released or cut
    // before the future goes.
    [[nodiscard]] std::future<bool> isAnsweredLater(const QString& address) const
    {
        return std::async(std::launch::async, [=, this] { return static_cast<bool>(get(address)); });
    }

    // Polls without a time limit and wants the exact count, so a number that is not reached hangs
    // the test.
    void awaitStalled(int count) const
    {
        while (server->stalledCount() != count) {
            std::this_thread::yield();
        }
    }

    std::unique_ptr<DemoServer> server = std::make_unique<DemoServer>();
    // Declared after `server` because its initializer calls it.
    QString origin = server->origin();
};

TEST_F(DemoServerTest, PagesFiltersAndSearchesTheContent)
{
    // `count` is the size of the page asked for, not of the whole list. With 2000 athletes a page,
    // page 3 holds 500 and page 4 none, so two full pages before them make 4500. Escaped commas
    // and slashes, as in Canoe%2FKayak, must stay inside one part of the path.
    const struct {
        const char* call;
        const char* list;
        int count;
    } cases[] = {
        {"athletes/lightweight/3/2000?ngbid=&status=&type=", "LightWeightAthletes", 500},
        {"athletes/lightweight/4/2000", "LightWeightAthletes", 0},
        {"athletes/lightweight/1/2000?type=A96508CC-9C77-4DDC-8BAD-50010ECB8389", "LightWeightAthletes",
         1760},
        {"content/latest/1/16", "Articles", 16},
        {"content/featured/04.18.2012/1/5", "Articles", 4},
        {"content/featured/04.17.2012/1/5", "Articles", 0},
        {"content/tagged/Judo%2CCanoe%2FKayak/2/5", "Articles", 3},
        {"ngb/content/2/3/08aaf247-ea97-4cc6-a320-a67877d8b4e4", "Articles", 1},
        {"search/articles/relay%20%26%20medley/1/8", "Articles", 1},
        {"search/articles/%2F%3F%23%25%0A/1/8", "Articles", 0},
        {"item/a7b1e7e5-2012-4000-8000-000000004499", "Athletes", 1},
        {"item/unknown", "Athletes", 0},
    };
    for (const auto& [call, list, count] : cases) {
        const QJsonValue answer = json(QString("/dataservice/") + call)[list];
        // A missing list also has size 0 after `toArray`, so without this check the cases that
        // expect 0 would pass on a broken reply.
        EXPECT_TRUE(answer.isArray()) << call;
        EXPECT_EQ(answer.toArray().size(), count) << call;
    }
    EXPECT_TRUE(json("/dataservice/content/latest/0/16")["Exception"].isString());
}

TEST_F(DemoServerTest, ServesEveryAddressThatItHandsOut)
{
    const QString text = body("/dataservice/content/featured/04.18.2012/1/1") +
                         body("/search.json?q=from:ArvRowing") + body("/search.json?q=%23Hoistara") +
                         body(kMediaBase + "config.xml");
    QSet<QString> addresses{"/", "/probe", "/collect?page=x", kMediaBase + "Day100_Mobile_Low.jpg",
                            kMediaBase + "Day1_Thumb.jpg"};
    for (const auto& match : QRegularExpression(origin + "[^\"< ]+").globalMatch(text)) {
        addresses << match.captured();
    }
    // The set starts with five addresses. Had the replies above failed, the loop would check just
    // those and pass, so this proves that addresses were really collected.
    EXPECT_GT(addresses.size(), 100);
    for (const QString& address : addresses) {
        const QByteArray answer = body(address);
        // A picture has to decode, while for other addresses a body that is not empty is enough.
        EXPECT_FALSE(address.endsWith(".jpg") ? QImage::fromData(answer).isNull() : answer.isEmpty())
            << address.toStdString();
    }
}

TEST_F(DemoServerTest, ListsEarlierDaysWhenAskedForMoreAndFailsTheThumbnailsWhenToldTo)
{
    server = std::make_unique<DemoServer>(DemoOptions{.athletes = 1, .days = 365});
    origin = server->origin();
    const QString configuration = body(kMediaBase + "config.xml");
    // The first match is the first day in the file, so the list starts with the highest number.
    // Counting 365 days on from 28 July 2011, across the leap day of 2012, ends on 27 July 2012.
    const auto first = QRegularExpression(R"re(<day id="(\d+)">\s*<date>([^<]*)<)re").match(configuration);
    EXPECT_EQ(first.captured(1), "365");
    EXPECT_EQ(first.captured(2), "Thu Jul 28 2011");
    EXPECT_EQ(configuration.count("<day id="), 365);
    EXPECT_TRUE(configuration.contains(R"(<day id="1">)"));
    for (const char* day : {"Day365", "Day101", "Day100"}) {
        EXPECT_FALSE(QImage::fromData(body(kMediaBase + day + "_Thumb.jpg")).isNull()) << day;
    }

    server = std::make_unique<DemoServer>(DemoOptions{.athletes = 1, .thumbnailsFail = true});
    origin = server->origin();
    EXPECT_TRUE(QImage::fromData(body(kMediaBase + "Day100_Thumb.jpg")).isNull());
    EXPECT_FALSE(QImage::fromData(body(kMediaBase + "Day100_Tablet_Low.jpg")).isNull());
}

TEST_F(DemoServerTest, AcceptsATweetOnlyWithItsOwnSignature)
{
    // The signature was worked out apart from this code, for the host name below.
    const std::string target =
        "/1/statuses/update.json?oauth_consumer_key=Qm7tRwKa2XhLpVe9JcNuYs&oauth_nonce=n"
        "&oauth_signature_method=HMAC-SHA1&oauth_timestamp=1"
        "&oauth_token=20120418-DemoTwitterAccessToken"
        "&oauth_signature=iDeRgUs0hw%2FLEb3siWbZsg404bA%3D&status=";
    // The signature covers the host name, so the header replaces the loopback address and its
    // changing port. Both posts carry the same signature and differ in the status alone.
    const auto post = [&](const std::string& status) {
        return client().Post(target + status, {{"Host", "demo.example"}}, "", "text/plain")->status;
    };
    EXPECT_EQ(post("1%2B1%20%26%20%C3%A9"), 200);
    EXPECT_EQ(server->requests("/1/").at(0).param("status"), "1+1 & é");
    // The raw plus sign does not stand for the signed text's %2B, so the same signature no longer
    // fits.
    EXPECT_EQ(post("1+1%20%26%20%C3%A9"), 401);
}

TEST_F(DemoServerTest, SignsInToFacebookAndShowsACheerOnTheWall)
{
    const std::string redirect = origin.toStdString() + "/connect/login_success.html";
    const httplib::Params form{
        {"client_id", demo::kFacebookAppId}, {"redirect_uri", redirect}, {"state", "s"}};
    // The client does not follow redirects by default, which leaves the Location header readable
    // here.
    EXPECT_EQ(client().Post("/dialog/oauth", form)->get_header_value("Location"),
              redirect + "#access_token=DemoFacebookUserToken&expires_in=0&state=s");

    const QString name = json("/dataservice/content/featured/04.18.2012/1/1")["Athletes"][0]["FacebookPage"]
                             .toString()
                             .section('/', -1);
    const QString query = "?access_token=DemoFacebookPageToken&ids=" + name;
    const std::string feed = '/' + json('/' + query)[name]["id"].toString().toStdString() + "/feed";
    const auto cheer = [&](const char* token) {
        return client().Post(feed, httplib::Params{{"access_token", token}, {"message", "Go & win"}})->status;
    };
    // Fixes the server's clock at noon, so that the older post's time, twelve minutes earlier, can
    // be compared exactly.
    server->setNow(QDateTime({2012, 6, 21}, {12, 0}, Qt::UTC));
    EXPECT_EQ(cheer(demo::kFacebookPageToken), 400);
    EXPECT_EQ(cheer(demo::kFacebookUserToken), 200);

    // The newest post comes first. Had the refused cheer been kept, it would stand at index 1 in
    // place of the older post.
    const QJsonValue wall = json("/feed/" + query)[name]["data"];
    EXPECT_EQ(wall[0]["message"], "Go & win");
    EXPECT_EQ(wall[1]["created_time"], "2012-06-21T11:48:00+0000");
}

TEST_F(DemoServerTest, FailsTheAddressesThatItIsToldTo)
{
    // Faults go by the start of the address. /dataservice/item/1 matches the first two, and the
    // item fault decides. The hook answers where no such fault matches, as for "/".
    server->setFault("/data", DemoFault::status(503));
    server->setFault("/dataservice/item", DemoFault::answer("null"));
    server->setFault("/probe", DemoFault::drop());
    server->setFault("/tessary", DemoFault::truncate());
    server->setFaultHook([](const DemoRequest&) { return DemoFault::status(418); });

    EXPECT_EQ(get("/dataservice/content/latest/1/1")->status, 503);
    EXPECT_EQ(body("/dataservice/item/1"), "null");
    EXPECT_FALSE(get("/probe"));
    EXPECT_FALSE(get("/tessary"));
    EXPECT_EQ(get("/")->status, 418);
    // Requests that were dropped or cut short are recorded too.
    EXPECT_EQ(server->requests().size(), 5U);

    server->clearFaults();
    // A hook still in place would answer 418, so clearing the faults removes it as well.
    EXPECT_EQ(get("/probe")->status, 200);
}

TEST_F(DemoServerTest, StallsHoldUpNeitherOtherRequestsNorShutdown)
{
    constexpr int kMany = 40;
    server->setFault("/probe", DemoFault::stall());
    std::vector<std::future<bool>> released;
    std::generate_n(std::back_inserter(released), kMany, [&] { return isAnsweredLater("/probe"); });
    // The plain request below proves something only once all forty are being held.
    awaitStalled(kMany);
    EXPECT_EQ(get("/")->status, 200);
    server->releaseStalled();
    EXPECT_TRUE(std::ranges::all_of(released, &std::future<bool>::get));

    httplib::Client impatient = client();
    impatient.set_read_timeout(std::chrono::milliseconds(20));
    // The stall is still set after the release. This client gives up after 20 ms, and the server
    // has to notice that and lower its count.
    EXPECT_FALSE(impatient.Get("/probe"));
    awaitStalled(0);

    std::future<bool> cut = isAnsweredLater("/probe");
    // The request must have reached the server before the shutdown; otherwise a refused connection
    // would give the same false.
    awaitStalled(1);
    server.reset();
    EXPECT_FALSE(cut.get());
}

TEST_F(DemoServerTest, AnswersRequestsThatArriveLongAfterTheirConnectionsOpened)
{
    // Under load a client has taken seconds between opening a connection and sending its request on it.
    constexpr int kLateClients = 4;
    // Static, so that the lambda can pass it by reference without capturing it.
    static constexpr auto kLateness = std::chrono::seconds(6);
    const auto lateRequest = [port = QUrl(origin).port()] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<uint16_t>(port)),
                                  .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)},
                                  .sin_zero = {}};
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        std::this_thread::sleep_for(kLateness);
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // would end the test process.
        const std::string request = "GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // Twelve characters are exactly "HTTP/1.1 200". MSG_WAITALL gathers them even if they
        // arrive in pieces, and the ten-second limit ends the wait for a silent server.
        std::array<char, 12> head{};
        const ssize_t received = ::recv(socket, head.data(), head.size(), MSG_WAITALL);
        ::close(socket);
        // A failed receive returns -1, which becomes an empty string and fails the comparison.
        return std::string(head.data(), static_cast<size_t>(std::max<ssize_t>(received, 0)));
    };
    std::vector<std::future<std::string>> heads;
    // The four clients wait side by side, so the test takes about six seconds and not twenty-four.
    std::generate_n(std::back_inserter(heads), kLateClients,
                    [&] { return std::async(std::launch::async, lateRequest); });
    for (std::future<std::string>& head : heads) {
        EXPECT_EQ(head.get(), "HTTP/1.1 200");
    }
}

} // namespace
} // namespace korvessa
