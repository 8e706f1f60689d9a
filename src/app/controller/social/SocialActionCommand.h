#pragma once

#include "app/model/NavigationTransitionTypes.h"
#include "platform/mvc/Command.h"

#include <QString>

namespace korvessa {

class FacebookPostService;
class TwitterPostService;
struct AlertContent;

/// What sets one social action apart from the others. A step whose text is empty is left out.
struct SocialAction {
    enum class Network { Twitter, Facebook };

    /// What the pages are told. A share announces that it was declined, or that it has its result; a cheer,
    /// that its result has been read.
    enum class Announces { Nothing, Share, Cheer };

    struct Question {
        QString message;
        QString accept = "Yes";
        QString decline = "No";
        bool acceptComesFirst = false;
    };

    Network network;
    QString title; ///< of its alerts; by default the network's name
    QString signedOutMessage;
    NavigationTransitionTypes signInTransition = NavigationTransitionTypes::PUSH;
    Question confirmation;
    QString progressMessage;
    QString trackingPath;
    Announces announces = Announces::Nothing;
};

/// The course of every social action: the sign-in test, the confirmation, the deed and, if that is a post,
/// its progress and its result. A sign-in ends the action; the user starts it again afterwards.
class SocialActionCommand : public Command {
public:
    using Command::Command;

protected:
    /// Calls `deed` if and when the user is signed in and has agreed. The command then ends, unless the deed
    /// has called `await`.
    void run(SocialAction action, Action deed);

    /// Keeps the command until the post, which has been started, has its result.
    void await(std::unique_ptr<TwitterPostService> service);
    void await(std::unique_ptr<FacebookPostService> service);

private:
    bool isSignedIn() const;
    void offerSignIn();
    void confirm();
    void decline();
    void proceed();
    void showResult(const QString& text);
    void showAlert(AlertContent content);

    SocialAction action_{};
    Action deed_;
    std::unique_ptr<EventDispatcher> service_;
    QString progressAlert_;
};

} // namespace korvessa
