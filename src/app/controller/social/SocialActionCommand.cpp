/*
 * Takes one social action through its stages, each reached directly or from an alert's button.
 * run() stores the action and its deed and picks the first stage; proceed() calls the deed, which
 * may hand a post to await(), and showResult() reports the outcome. The command is detained from
 * run() onwards, so each way out has to reach release().
 */
#include "app/controller/social/SocialActionCommand.h"

#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/FacebookEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/TwitterEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/model/facebook/IUserFacebookModel.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "app/service/facebook/FacebookPostServices.h"
#include "app/service/twitter/TwitterPostServices.h"
#include "content/net/facades/GATrackingEvent.h"

#include <QUuid>

namespace korvessa {

using enum SocialAction::Network;
using enum SocialAction::Announces;

void SocialActionCommand::run(SocialAction action, Action deed)
{
    action_ = std::move(action);
    deed_ = std::move(deed);
    if (action_.title.isEmpty()) {
        action_.title = action_.network == Twitter ? "Twitter" : "Facebook";
    }

    detain();
    // The sign-in offer takes precedence over the confirmation, which a signed-out user therefore
    // doesn't see.
    if (!action_.signedOutMessage.isEmpty() && !isSignedIn()) {
        offerSignIn();
    } else if (!action_.confirmation.message.isEmpty()) {
        confirm();
    } else {
        proceed();
    }
}

void SocialActionCommand::await(std::unique_ptr<TwitterPostService> service)
{
    // The command owns the service from here on, which keeps it alive after the deed returns; a
    // non-null service_ also tells proceed() not to release.
    service_ = std::move(service);
    listen(*service_, TwitterEvent::COMPLETE,
           [this](const TwitterEvent& end) { showResult(end.resultText); });
}

void SocialActionCommand::await(std::unique_ptr<FacebookPostService> service)
{
    service_ = std::move(service);
    listen(*service_, FacebookEvent::COMPLETE,
           [this](const FacebookEvent& end) { showResult(end.resultText); });
}

bool SocialActionCommand::isSignedIn() const
{
    return action_.network == Twitter ? get<IUserTwitterModel>().isLoggedIn()
                                      : get<IUserFacebookModel>().isLoggedIn();
}

void SocialActionCommand::offerSignIn()
{
    const auto openSignInPage = [this] {
        using enum ApplicationStates;
        dispatch(
            NavigationEvent::requestPage({.state = action_.network == Twitter ? TWITTER_AUTH : FACEBOOK_AUTH,
                                          .transition = action_.signInTransition,
                                          .hasPreloader = false}));
        release();
    };
    showAlert({.message = action_.signedOutMessage,
               .btn1Label = "Cancel",
               .btn1Callback = whileDetained([this] { decline(); }),
               .btn2Label = "Login",
               .btn2Callback = whileDetained(openSignInPage)});
}

void SocialActionCommand::confirm()
{
    const SocialAction::Question& question = action_.confirmation;
    AlertContent alert{.message = question.message,
                       .btn1Label = question.decline,
                       .btn1Callback = whileDetained([this] { decline(); }),
                       .btn2Label = question.accept,
                       .btn2Callback = whileDetained([this] { proceed(); })};
    if (question.acceptComesFirst) {
        // Labels and callbacks are swapped together so that each button keeps its effect: the
        // default No, Yes becomes Yes, No, and Yes still calls proceed().
        std::swap(alert.btn1Label, alert.btn2Label);
        std::swap(alert.btn1Callback, alert.btn2Callback);
    }
    showAlert(std::move(alert));
}

void SocialActionCommand::decline()
{
    if (action_.announces == Share) {
        dispatch(UserFacebookEvent(UserFacebookEvent::CANCEL_SHARE));
    }
    release();
}

void SocialActionCommand::proceed()
{
    deed_();
    // Set only if the deed has called await(); otherwise nothing later would release the command.
    if (!service_) {
        release();
    } else if (!action_.progressMessage.isEmpty()) {
        // A fresh name lets showResult() address this very alert; without a progress message the
        // name stays empty.
        progressAlert_ = QUuid::createUuid().toString();
        showAlert({.message = action_.progressMessage, .name = progressAlert_});
    }
}

void SocialActionCommand::showResult(const QString& text)
{
    if (!action_.trackingPath.isEmpty()) {
        dispatch(GATrackingEvent(action_.trackingPath));
    }
    if (action_.announces == Share) {
        dispatch(UserFacebookEvent(UserFacebookEvent::SHARE_COMPLETED));
    }

    AlertContent result{.title = action_.title, .message = text, .autoClose = true, .name = progressAlert_};
    // A cheer is announced from the alert's auto-close function, so the command has to stay
    // detained until that runs.
    if (action_.announces == Cheer) {
        result.autoCloseFunction = whileDetained([this] {
            dispatch(UserFacebookEvent(UserFacebookEvent::CHEER_COMPLETE));
            release();
        });
    } else {
        release();
    }
    // With a name, the result goes into the progress alert, as for a retweet; a share has no
    // progress alert, so its result opens a new one.
    dispatch(
        AlertEvent(progressAlert_.isEmpty() ? AlertEvent::SHOW_ALERT : AlertEvent::UPDATE_ALERT, result));
}

void SocialActionCommand::showAlert(AlertContent content)
{
    content.title = action_.title;
    dispatch(AlertEvent(AlertEvent::SHOW_ALERT, std::move(content)));
}

} // namespace korvessa
