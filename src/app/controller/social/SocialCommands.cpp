/*
 * Describes each social action as a constant SocialAction and supplies the deed that run()
 * performs once its conditions are met. A deed either builds a posting service and hands it to
 * await(), or opens a page, an alert or an address and is finished when it returns. The commands
 * add no state of their own; what a deed needs from the event travels in its capture.
 */
#include "app/controller/social/SocialCommands.h"

#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "app/service/facebook/FacebookPostServices.h"
#include "app/service/twitter/TwitterPostServices.h"
#include "platform/io/Settings.h"
#include "platform/native/System.h"

namespace korvessa {
namespace {

using enum ApplicationStates;
using enum NavigationTransitionTypes;
using enum SocialAction::Network;
using enum SocialAction::Announces;

constexpr auto kShareQuestion = "Are you sure you want to share this article?";
constexpr auto kSignInToReply = "You must be logged into Twitter to Reply";

// With no progressMessage there is no alert to update, so the result opens its own. Share also
// makes Cancel in the sign-in alert and No in the confirmation dispatch CANCEL_SHARE.
const SocialAction kTwitterShare{
    .network = Twitter,
    .signedOutMessage = "You must be logged in to Twitter to share this article",
    .confirmation = {.message = kShareQuestion},
    .announces = Share,
};
const SocialAction kReply{
    .network = Twitter,
    .signedOutMessage = kSignInToReply,
};
const SocialAction kSendReply{
    .network = Twitter,
    .signedOutMessage = kSignInToReply,
    .progressMessage = "Replying...",
    .trackingPath = "submit",
};
// acceptComesFirst makes this alert read Yes, No where the share alerts read No, Yes.
const SocialAction kRetweet{
    .network = Twitter,
    .signedOutMessage = "You must be logged into Twitter to Retweet",
    .confirmation = {.message = "Are you sure you want to retweet this to your followers?",
                     .acceptComesFirst = true},
    .progressMessage = "Retweeting...",
    .trackingPath = "Twitter|Retweet",
};
const SocialAction kFavorite{
    .network = Twitter,
    .signedOutMessage = "You must be logged into Twitter to Favorite",
    .progressMessage = "Favoriting...",
    .trackingPath = "Twitter|Favorite",
};
const SocialAction kFacebookShare{
    .network = Facebook,
    .signedOutMessage = "You must be logged in to Facebook to share this article",
    .confirmation = {.message = kShareQuestion},
    .announces = Share,
};
const SocialAction kComment{
    .network = Facebook,
    .signedOutMessage = "You must be logged into Facebook to Comment",
};
const SocialAction kCheer{
    .network = Facebook,
    .title = "Cheer",
    .signedOutMessage = "You must be logged into Facebook to Cheer",
    .signInTransition = REPLACE,
};
// Without a signedOutMessage or a confirmation, run() doesn't check the login and goes straight to
// the deed.
const SocialAction kSendComment{
    .network = Facebook,
    .progressMessage = "Sending Comment...",
    .trackingPath = "submit",
};
const SocialAction kSendCheer{
    .network = Facebook,
    .progressMessage = "Sending Cheer...",
    .trackingPath = "cheer",
    .announces = Cheer,
};
// The network has no effect here: the title is given and, without a signedOutMessage, neither the
// login test nor the sign-in page is reached.
const SocialAction kTessary{
    .network = Facebook,
    .title = "Tessary Project",
    .confirmation = {.message = "You are going to be taken out of the Application.",
                     .accept = "Okay",
                     .decline = "Cancel"},
};

NavigationEvent requestComposePage(ApplicationStates state, NavigationTransitionTypes transition,
                                   PageDataPtr item)
{
    return NavigationEvent::requestPage(
        {.state = state, .transition = transition, .data = std::move(item), .hasPreloader = false});
}

// An event without a post yields a default StatusVO, so callers can read the id without a check
// but then pass on whatever id a default one holds.
StatusVO postOf(const UserFacebookEvent& event)
{
    return event.post.value_or(StatusVO{});
}

} // namespace

void TwitterShareCommand::execute(const UserTwitterEvent& event)
{
    // The event is captured by value because the deed may run from an alert's button, when the
    // caller's reference may be gone.
    run(kTwitterShare, [this, event] {
        auto service =
            std::make_unique<TwitterSendShareService>(get<IUserTwitterModel>(), event.statusUpdateMessage);
        // Called through the concrete type and before the move, after which `service` is null.
        service->statusUpdate();
        await(std::move(service));
    });
}

void TwitterReplyCommand::execute(const UserTwitterEvent& event)
{
    run(kReply,
        [this, event] { dispatch(requestComposePage(TWITTER_DETAILS, PUSH, PageData::of(event.tweet))); });
}

void TwitterSendReplyCommand::execute(const UserTwitterEvent& event)
{
    run(kSendReply, [this, event] {
        await(std::make_unique<TwitterSendReplyService>(get<IUserTwitterModel>(), event.statusUpdateMessage,
                                                        event.tweet));
    });
}

void TwitterRetweetCommand::execute(const UserTwitterEvent& event)
{
    run(kRetweet, [this, event] {
        await(std::make_unique<TwitterRetweetService>(get<IUserTwitterModel>(), event.tweet.id));
    });
}

void TwitterFavoriteCommand::execute(const UserTwitterEvent& event)
{
    // There is no confirmation, so for a signed-in user the deed runs within run() itself.
    run(kFavorite, [this, event] {
        await(std::make_unique<TwitterFavoriteService>(get<IUserTwitterModel>(), event.tweet.id));
    });
}

void FacebookShareCommand::execute(const UserFacebookEvent& event)
{
    run(kFacebookShare, [this, event] {
        auto service = std::make_unique<FacebookSendShareService>(event.shareLink);
        service->send();
        await(std::move(service));
    });
}

void FacebookCommentCommand::execute(const UserFacebookEvent& event)
{
    run(kComment,
        [this, event] { dispatch(requestComposePage(FACEBOOK_DETAILS, PUSH, PageData::of(postOf(event)))); });
}

void FacebookCheerCommand::execute(const UserFacebookEvent& event)
{
    // The post is captured as an optional because a missing one matters here: it leads to the
    // refusal, where postOf() would hide it behind a default.
    run(kCheer, [this, page = event.post] {
        if (page && page->canPost) {
            dispatch(requestComposePage(FACEBOOK_DETAILS, REPLACE, PageData::of(*page)));
            return;
        }
        // A page named Ann that takes no posts gives "Unfortunately, Ann does not allow you to
        // cheer yet"; with no page the name becomes "this athlete". Nothing is awaited, so the
        // command ends without waiting for Okay.
        const QString refusal = "Unfortunately, %1 does not allow you to cheer yet. Please check back soon.";
        dispatch(
            AlertEvent(AlertEvent::SHOW_ALERT, {.title = kCheer.title,
                                                .message = refusal.arg(page ? page->name : "this athlete"),
                                                .btn1Label = "Okay"}));
    });
}

void FacebookSendCommentCommand::execute(const UserFacebookEvent& event)
{
    run(kSendComment, [this, event] {
        await(std::make_unique<FacebookSendCommentService>(postOf(event).id, event.statusUpdateMessage));
    });
}

void FacebookSendCheerCommand::execute(const UserFacebookEvent& event)
{
    // CHEER_COMPLETE follows from the result alert's auto-close function, not from the service's
    // completion.
    run(kSendCheer, [this, event] {
        await(std::make_unique<FacebookSendCheerService>(postOf(event).id, event.statusUpdateMessage));
    });
}

void FacebookTessaryCommand::execute()
{
    // Runs only after Okay, and reads the settings at that moment.
    run(kTessary, [] { System::openAddress(Settings::current().web.tessaryOrigin + "/tessary"); });
}

} // namespace korvessa
