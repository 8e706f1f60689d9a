#pragma once

#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/social/SocialActionCommand.h"

namespace korvessa {

/// Posts the address of an article.
struct TwitterShareCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserTwitterEvent& event);
};

/// Opens the compose page for a reply.
struct TwitterReplyCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserTwitterEvent& event);
};

struct TwitterSendReplyCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserTwitterEvent& event);
};

struct TwitterRetweetCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserTwitterEvent& event);
};

struct TwitterFavoriteCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserTwitterEvent& event);
};

/// Posts the address of an article.
struct FacebookShareCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserFacebookEvent& event);
};

/// Opens the compose page for a comment.
struct FacebookCommentCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserFacebookEvent& event);
};

/// Opens the compose page for a cheer, if the athlete's page takes posts.
struct FacebookCheerCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserFacebookEvent& event);
};

struct FacebookSendCommentCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserFacebookEvent& event);
};

struct FacebookSendCheerCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute(const UserFacebookEvent& event);
};

/// Opens the Tessary project in the system's browser.
struct FacebookTessaryCommand : SocialActionCommand {
    using SocialActionCommand::SocialActionCommand;
    void execute();
};

} // namespace korvessa
