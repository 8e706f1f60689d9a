#pragma once

#include "app/model/facebook/IUserFacebookModel.h"
#include "platform/online/FacebookClient.h"

/// What the Facebook restore, sign-in and sign-out share.
namespace korvessa::FacebookAccount {

/// Signs the model in at once, then gives the user a picture, or else the head shot, and calls `done`.
/// The model must outlive the handle.
Subscription signIn(IUserFacebookModel& model, const FacebookSession& session, Action done);

/// Forgets the user, whose picture becomes the head shot.
void signOut(IUserFacebookModel& model);

} // namespace korvessa::FacebookAccount
