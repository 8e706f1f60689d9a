#pragma once

#include "app/model/twitter/IUserTwitterModel.h"
#include "app/model/twitter/TwitterApplicationConfig.h"
#include "platform/events/Subscription.h"

#include <functional>

/// What the Twitter restore, sign-in and sign-out share: token replies, the stored record and the picture.
namespace korvessa::TwitterAccount {

/// The record's name in the key store, and of the plain file in which earlier versions kept it.
constexpr auto kRecordName = "twitter.korvessa";

/// The token in a form-encoded reply, as it stands there. A missing half is empty.
OAuthCredentials tokenOf(const QString& reply);

/// Signs the model in as the user of an access-token reply.
void signIn(IUserTwitterModel& model, const TwitterApplicationConfig& config, const QString& accessReply);
/// Forgets the token and the user, whose picture becomes the head shot.
void signOut(IUserTwitterModel& model);

/// The record that holds an access-token reply, and the reply that a record holds.
QByteArray recordOf(const QString& accessReply);
std::optional<QString> replyIn(const QByteArray& record);

/// The steps of a picture fetch, for whoever wants to show them.
enum class PictureStep { TimelineFailed, TimelineArrived, ImageFailed, ImageArrived };

/// Gives the signed-in user the picture of the latest tweet, or else the head shot, then calls `done`.
/// The model must outlive the handle.
Subscription fetchPicture(
    IUserTwitterModel& model, std::function<void()> done,
    std::function<void(PictureStep)> onStep = [](PictureStep) {});

} // namespace korvessa::TwitterAccount
