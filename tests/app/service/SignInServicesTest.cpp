/*
 * Checks signing in, restoring a sign-in and signing out for Twitter and Facebook against a local
 * demo server. The services get a context whose injector holds the two user models; they report
 * through events on its bus and leave their results in the models, and the tests read both.
 * Restore tests start from a record in a plain file or in the key store. Login tests let scripted
 * pages act in a real web view while a controlled clock supplies the time.
 */
#include "app/controller/events/SplashScreenEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/facebook/FacebookSignInCommands.h"
#include "app/model/facebook/FacebookApplicationConfig.h"
#include "app/model/facebook/UserFacebookModel.h"
#include "app/model/twitter/UserTwitterModel.h"
#include "app/offlinemode/OfflineImages.h"
#include "app/service/facebook/FacebookLoginService.h"
#include "app/service/facebook/FacebookLogoutService.h"
#include "app/service/facebook/UserFacebookMobileInitService.h"
#include "app/service/twitter/TwitterAccount.h"
#include "app/service/twitter/TwitterLoginService.h"
#include "app/service/twitter/UserTwitterInitService.h"
#include "platform/events/Activity.h"
#include "platform/io/SecretStore.h"
#include "platform/native/NativeWebView.h"
#include "platform/native/StageWindow.h"
#include "support/OnlineTest.h"

namespace korvessa {
namespace {

using testing::ElementsAre;
using TwitterAccount::kRecordName;

class SignInTest : public OnlineTest {
protected:
    SignInTest()
    {
        // The constructor's body runs after the models below have been created, so the mapped
        // models are the very objects that the tests inspect.
        Injector& injector = context_.injector();
        injector.mapValue<IUserTwitterModel>(twitter_);
        injector.mapValue<IUserFacebookModel>(facebook_);
        injector.mapValue(std::make_shared<TwitterApplicationConfig>(
            TwitterApplicationConfig(demo::kTwitterConsumerKey, demo::kTwitterConsumerSecret)));
    }

    // The head shot is the picture of a user without one of their own, so this tells whether a
    // real picture has been loaded.
    static bool isHeadshot(const QImage& image) { return image == OfflineImages::api().headshot(); }

    Context context_;
    std::shared_ptr<UserTwitterModel> twitter_ = std::make_shared<UserTwitterModel>();
    std::shared_ptr<UserFacebookModel> facebook_ = std::make_shared<UserFacebookModel>();
};

TEST_F(SignInTest, SignOutHandsOverTheSiteAddressAndEndsWhenFacebookHasAnswered)
{
    // Keeps the address that the command passes on, so that the command is checked apart from the
    // real service used further down.
    struct Recorder : IFacebookLogoutService {
        void logoutUser(const QString& appSiteUrl) override { sites << appSiteUrl; }
        QStringList sites;
    };
    const auto recorder = std::make_shared<Recorder>();
    context_.injector().mapValue<IFacebookLogoutService>(recorder);
    context_.injector().mapValue(std::make_shared<FacebookApplicationConfig>(
        FacebookApplicationConfig({}, "https://site.example", {})));
    context_.commandMap().map<FacebookLogoutCommand>(UserFacebookEvent::LOG_OUT);
    context_.bus().dispatch(UserFacebookEvent(UserFacebookEvent::LOG_OUT));
    EXPECT_THAT(recorder->sites, ElementsAre("https://site.example"));

    facebook_->setIsLoggedIn(true);
    facebook_->userFacebookVO() = {.firstName = "Ines",
                                   .lastName = "Marr",
                                   .uid = "7",
                                   .accessToken = "t",
                                   .link = "https://profile.example"};
    FacebookLogoutService service(context_);
    int loggedOut = 0;
    const Subscription heard = context_.bus().on(UserFacebookEvent::LOGGED_OUT, [&] { ++loggedOut; });
    service.logoutUser("https://site.example");
    // The answer is still under way, so the user counts as signed in and no event has been sent.
    // Both change once settle() has let the answer arrive.
    EXPECT_TRUE(facebook_->isLoggedIn());
    EXPECT_EQ(loggedOut, 0);
    settle();
    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(facebook_->isLoggedIn());
    const UserFacebookVO& user = facebook_->userFacebookVO();
    EXPECT_THAT((QStringList{user.firstName, user.lastName, user.uid, user.accessToken, user.link}),
                testing::Each(QString()));
    EXPECT_TRUE(isHeadshot(user.image));
}

class RestoreTest : public SignInTest {
protected:
    /// Returns the splash texts.
    QStringList restoreTwitter()
    {
        QStringList texts;
        // Subscribed before init(), or the first texts would be missed. The subscription ends with
        // this call, so texts of separate restores do not mix.
        const Subscription splash =
            context_.bus().on(SplashScreenEvent::UPDATE, [&](const auto& event) { texts << event.message; });
        UserTwitterInitService service(context_);
        outcomeOf(context_.bus(), UserTwitterEvent::INIT_COMPLETE, [&] { service.init(); });
        return texts;
    }

    void restoreFacebook()
    {
        UserFacebookMobileInitService service(context_);
        outcomeOf(context_.bus(), UserFacebookEvent::INIT_COMPLETE,
                  [&] { service.init(demo::kFacebookAppId); });
    }

    // The token's "%20" has to come back as it stands, not as a space. user_id appears twice, the
    // second time with an equals sign in its value, and the first one, "7", counts.
    const QByteArray record_ = TwitterAccount::recordOf(
        "oauth_token=k%20&oauth_token_secret=s&user_id=7&user_id=a=b&screen_name=ArvaniaFan");
    // The plain file and the key store's entry share one name, so a record can be in either place.
    const QString plainFile_ = Files::storagePath(kRecordName);
};

TEST_F(RestoreTest, WithoutAUsableRecordTheUserIsSignedOut)
{
    EXPECT_THAT(restoreTwitter(), ElementsAre("Twitter no file..."));
    // A record cut off after 20 bytes is found but unusable, which gives another text than a
    // missing file.
    Files::write(plainFile_, record_.left(20));
    EXPECT_THAT(restoreTwitter(), ElementsAre("Twitter no data..."));

    EXPECT_FALSE(twitter_->isLoggedIn());
    EXPECT_TRUE(isHeadshot(twitter_->userTwitterVO().image));
}

TEST_F(RestoreTest, APlainRecordMovesIntoTheKeyStore)
{
    Files::write(plainFile_, record_);
    restoreTwitter();
    EXPECT_FALSE(Files::exists(plainFile_));

    // The file is gone, so the next restore can find the record only in the key store. Signing the
    // model out first makes sure that the state checked below comes from that restore.
    TwitterAccount::signOut(*twitter_);
    EXPECT_THAT(restoreTwitter(), ElementsAre("Twitter get image...", "Twitter image load...",
                                              "Twitter image load success..."));
    EXPECT_TRUE(twitter_->isLoggedIn());
    EXPECT_EQ(twitter_->accessToken(), (OAuthCredentials{"k%20", "s"}));
    EXPECT_EQ(twitter_->consumer().key, demo::kTwitterConsumerKey);
    EXPECT_EQ(twitter_->userTwitterVO().uid, "7");
    EXPECT_FALSE(isHeadshot(twitter_->userTwitterVO().image));
}

TEST_F(RestoreTest, APlainRecordStaysWhileTheKeyStoreDoesNotTakeIt)
{
    Files::write(plainFile_, record_);
    UserTwitterInitService(context_).init();
    // The network timeout passes before the key store has confirmed the write. The user is signed
    // in from the file all the same, and the file has to stay, because it may be the only copy.
    clock_.advance(Settings::current().network.timeout);

    EXPECT_TRUE(twitter_->isLoggedIn());
    EXPECT_EQ(Files::read(plainFile_), record_);
    // The key store works in order: once this is answered, so is the write.
    SecretStore::api().remove(kRecordName);
    settle();
}

TEST_F(RestoreTest, AFailedPictureLeavesTheHeadShot)
{
    // The last splash text shows how far the restore got. An error status ends in the image error,
    // an answer without a usable user stops after the load text, and a picture address that is a
    // local file ends in a load error. The record itself is good, so the user stays signed in each
    // time.
    const std::pair<DemoFault, const char*> cases[] = {
        {DemoFault::status(500), "Twitter image error..."},
        {DemoFault::garbage(), "Twitter image load..."},
        {DemoFault::answer("[]"), "Twitter image load..."},
        {DemoFault::answer(R"([{"user": {"profile_image_url": "file:///a.png"}}])"),
         "Twitter image load error..."},
    };
    SecretStore::api().write(kRecordName, record_);
    for (const auto& [fault, lastText] : cases) {
        server_.setFault("/1/statuses/user_timeline.json?screen_name=ArvaniaFan", fault);
        EXPECT_EQ(restoreTwitter().last(), lastText);
        EXPECT_TRUE(twitter_->isLoggedIn());
        EXPECT_TRUE(isHeadshot(twitter_->userTwitterVO().image));
    }
}

TEST_F(RestoreTest, FacebookTakesOverOnlyASessionThatItStillHonours)
{
    // Refers to the model's own record, so it shows the state after each of the two restores.
    const UserFacebookVO& user = facebook_->userFacebookVO();
    SecretStore::api().write("facebook.korvessa", "revoked");
    restoreFacebook();
    EXPECT_FALSE(facebook_->isLoggedIn());
    EXPECT_TRUE(isHeadshot(user.image));

    SecretStore::api().write("facebook.korvessa", demo::kFacebookUserToken);
    restoreFacebook();
    EXPECT_TRUE(facebook_->isLoggedIn());
    EXPECT_THAT((QStringList{user.uid, user.firstName, user.lastName}),
                ElementsAre(demo::kFacebookUserId, demo::kFacebookFirstName, demo::kFacebookLastName));
    EXPECT_FALSE(isHeadshot(user.image));
    // One picture request for this user over both restores, and it belongs to the honoured
    // session.
    EXPECT_EQ(takeTargets().filter("/1001/"), QStringList{"/1001/picture?type=square"});
}

/// Sign-ins in a real web view, whose pages act by themselves.
class LoginTest : public SignInTest {
protected:
    LoginTest()
    {
        // Both networks and the access error write to one list, in the order of their events, so
        // an unexpected extra outcome shows up as well.
        const auto note = [this](const auto& event) { outcomes_ << (event.isLoggedIn ? "in" : "out"); };
        listening_ += context_.bus().on(UserTwitterEvent::LOGGED_IN, note);
        listening_ += context_.bus().on(UserFacebookEvent::LOGGED_IN, note);
        listening_ +=
            context_.bus().on(UserTwitterEvent::TWITTER_ACCESS_ERROR, [this] { outcomes_ << "error"; });
        twitter_->setAPI_URL(server_.origin());
    }

    std::shared_ptr<NativeWebView> newView()
    {
        // Outcomes and requests start afresh with each view, so a test with several cases can
        // count them case by case.
        outcomes_.clear();
        server_.clearRequests();
        view_ = std::make_shared<NativeWebView>(window_.stage(), NativeWebView::Profile::SignIn);
        view_->setViewPort({0, 0, 400, 400});
        return view_;
    }

    /// Moves the clock on whenever nothing else is under way.
    void runUntil(const std::function<bool()>& condition)
    {
        // Time moves only when no activity is left, and then just as far as the next waiting
        // timer. Elapsed times are therefore exact, and a slow page cannot run into a timeout by
        // chance.
        const auto step = [&] {
            if (!condition() && Activity::count() == 0) {
                clock_.advance(clock_.nextWait().value_or(0ms));
            }
            return condition();
        };
        ASSERT_TRUE(waitUntil(step, &clock_));
    }

    QString outcome()
    {
        runUntil([this] { return !outcomes_.isEmpty(); });
        // Lets anything still under way finish after the first outcome. A second one would join
        // the text, and "in out" would fail a comparison with "in".
        settle();
        return outcomes_.join(' ');
    }

    /// A page that runs `script` once it has loaded.
    static DemoFault pageThatDoes(const QString& script)
    {
        // The timeout runs the script only after the load handler has returned. The script stands
        // inside a double-quoted attribute, so it may use single quotes only.
        return DemoFault::answer("<html><body onload=\"setTimeout(() => {" + script.toUtf8() +
                                 "})\"></body></html>");
    }

    /// The authorisation page submits itself, and is answered with `reply`.
    void twitterReplies(const QByteArray& reply)
    {
        // Clears the faults set before, so a test has to call this first and set its own faults
        // afterwards.
        server_.clearFaults();
        // The question mark tells the two loads apart: the first carries a query and gets the page
        // that moves on, the second has none and gets the reply.
        server_.setFault("/oauth/authorize?", pageThatDoes("location = '/oauth/authorize'"));
        server_.setFault("/oauth/authorize", DemoFault::answer("<html><body>" + reply));
        server_.setFault("/oauth/access_token",
                         DemoFault::answer("oauth_token=k&oauth_token_secret=s&screen_name=ArvaniaFan"));
    }

    // Declared ahead of view_, which is created on its stage. Members are destroyed in reverse
    // order, so the window outlasts the reference held there.
    StageWindow window_{Device::named("phone").value(), false};
    std::shared_ptr<NativeWebView> view_;
    TwitterLoginService twitterLogin_{context_};
    FacebookLoginService facebookLogin_{context_};
    QStringList outcomes_;
    // Declared last and so destroyed first: no event can reach outcomes_ after that list is gone.
    Subscriptions listening_;
};

TEST_F(LoginTest, TwittersReplyDecidesTheOutcome)
{
    struct Case {
        QByteArray reply;
        const char* outcome;
        Duration takes;
    };
    // A reply with neither a code nor a known sentence gets 3 s before the sign-in is given up,
    // while the others are decided after 1 s. An empty code is an error, not a plain "out", and a
    // code behind 5000 other characters is still found.
    const Case cases[] = {
        {"No PIN here", "out", 3s},
        {"You must log in to your Twitter account to revoke access to an application", "out", 1s},
        {"<code></code>", "error", 1s},
        {"<p>" + QByteArray(5000, 'x') + "<code>1234567</code>", "in", 1s},
    };
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.reply.left(20).constData());
        twitterReplies(wanted.reply);
        const Duration start = Clock::elapsed();
        twitterLogin_.login(newView());
        EXPECT_EQ(outcome(), wanted.outcome);
        EXPECT_EQ(Clock::elapsed() - start, wanted.takes);
    }
    // newView() cleared the earlier requests, so this is the exchange of the last case, and the
    // code from the page has to arrive in it as the verifier.
    EXPECT_EQ(server_.requests("/oauth/access_token").at(0).param("oauth_verifier"), "1234567");
    EXPECT_TRUE(twitter_->isLoggedIn());
}

TEST_F(LoginTest, AWrongPasswordLeavesTheUserToTryAgain)
{
    twitterReplies("Invalid user name or password<form method='post'></form>");
    twitterLogin_.login(newView());
    // First the 1 s wait has to be pending, which shows that the page has come in. Then no timer
    // may be left at all, so the empty outcome is final and not merely early.
    runUntil([this] { return clock_.nextWait() == 1s && Activity::count() == 0; });
    runUntil([this] { return !clock_.nextWait() && Activity::count() == 0; });
    EXPECT_THAT(outcomes_, ElementsAre());

    twitterReplies("<code>1234567</code>");
    // The form has no action, so it posts to the address of its own page. That address now answers
    // with a code, and the sign-in still under way has to pick it up without a new login().
    view_->runScript("document.forms[0].submit()");
    EXPECT_EQ(outcome(), "in");
}

TEST_F(LoginTest, AnotherSiteCannotPassForTheAuthorisationPage)
{
    // The same server under another host name. Both addresses carry the genuine host and path, one
    // in its fragment and one in its query, so a search for that text in the whole address would
    // accept them. Host and path have to be compared on their own.
    const QString elsewhere = server_.origin().replace("127.0.0.1", "localhost");
    for (const QString& address : {elsewhere + "/oauth/authorize#127.0.0.1/oauth/authorize",
                                   QString("/a?127.0.0.1/oauth/authorize")}) {
        twitterReplies("<code>1234567</code>");
        server_.setFault("/a", DemoFault::answer("<html><code>1234567</code>"));
        server_.setFault("/oauth/authorize?", pageThatDoes("location = '" + address + "'"));
        twitterLogin_.login(newView());
        EXPECT_EQ(outcome(), "out") << qPrintable(address);
    }
}

TEST_F(LoginTest, AFailedStepIsAnAccessError)
{
    const std::pair<const char*, DemoFault> cases[] = {
        {"/oauth/request_token", DemoFault::status(401)},
        {"/oauth/authorize?", DemoFault::drop()},
        {"/oauth/access_token", DemoFault::status(401)},
        {"/oauth/access_token", DemoFault::answer("<html>Please sign in to the hotel's network")},
    };
    for (const auto& [step, fault] : cases) {
        twitterReplies("<code>1234567</code>");
        // Set after twitterReplies(), which would clear it. One step fails while the others work.
        // The last case answers with success but sends a page instead of a token, which has to
        // count as a failure too.
        server_.setFault(step, fault);
        twitterLogin_.login(newView());
        EXPECT_EQ(outcome(), "error") << step;
        EXPECT_FALSE(twitter_->isLoggedIn());
    }
}

TEST_F(LoginTest, CancellingIsSilentAndKeepsOnlyATokenThatHasArrived)
{
    // Stalled at the access token, the sign-in has nothing to keep. Stalled at the timeline, the
    // token is already there and only the picture is awaited, so the user stays signed in. The
    // signed-out case comes first because the model is shared by both.
    const std::pair<const char*, bool> cases[] = {{"/oauth/access_token", false},
                                                  {"/1/statuses/user_timeline", true}};
    for (const auto& [step, isSignedIn] : cases) {
        twitterReplies("<code>1234567</code>");
        server_.setFault(step, DemoFault::stall());
        twitterLogin_.login(newView());
        // The cancel has to fall exactly while the step is waiting for its answer.
        runUntil([this] { return server_.stalledCount() == 1; });
        view_->dispatch(UserTwitterEvent(UserTwitterEvent::CANCEL));
        // The held answer goes out after the cancel, which shows that a late answer raises no
        // outcome either.
        server_.releaseStalled();
        runUntil([this] { return server_.stalledCount() == 0 && Activity::count() == 0; });

        EXPECT_THAT(outcomes_, ElementsAre());
        EXPECT_EQ(twitter_->isLoggedIn(), isSignedIn);
    }
    // In the second case the timeline's answer came after the cancel, and the picture was still
    // taken over.
    EXPECT_FALSE(isHeadshot(twitter_->userTwitterVO().image));
}

TEST_F(LoginTest, FacebookGivesUpAfterFourAttemptsWithoutAGenuineToken)
{
    // The quote is left open: each dialog below adds its query or fragment and closes it.
    const QString redirect = "location = '/connect/login_success.html";
    // A refusal, a valid token with a state that the service did not issue, and a server error.
    // The second shows that the token alone is not enough.
    const DemoFault dialogs[] = {
        pageThatDoes(redirect + "?error=access_denied'"),
        pageThatDoes(redirect + "#access_token=" + demo::kFacebookUserToken + "&state=guessed'"),
        DemoFault::status(500),
    };
    for (const DemoFault& dialog : dialogs) {
        SCOPED_TRACE(dialog.body.constData());
        server_.setFault("/dialog/oauth", dialog);
        facebookLogin_.loginUser(&window_.stage(), newView(), {"a", "b"});
        EXPECT_EQ(outcome(), "out");
        const auto attempts = server_.requests("/dialog/oauth");
        // The count holds for each dialog by itself, since newView() forgets the requests of the
        // one before.
        ASSERT_EQ(attempts.size(), 4);
        EXPECT_EQ(attempts.back().param("scope"), "a,b");
        EXPECT_FALSE(facebook_->isLoggedIn());
    }
}

} // namespace
} // namespace korvessa
