/*
 * Sends comments, cheers and shares to Facebook through one shared post(). The derived classes
 * supply the path, the parameters and the two closing texts; the base keeps the request and turns
 * its result into a single closing event. Comments and cheers are posted from their constructors,
 * while a share waits for send().
 */
#include "app/service/facebook/FacebookPostServices.h"

#include "platform/online/FacebookClient.h"

namespace korvessa {

FacebookPostService::FacebookPostService(QString thanks, QString apology)
    : thanks_(std::move(thanks)), apology_(std::move(apology))
{
}

void FacebookPostService::post(const QStringList& path, const Parameters& parameters)
{
    request_ = FacebookClient::api().post(path, parameters, [this](const FacebookClient::Result& result) {
        FacebookEvent end(FacebookEvent::COMPLETE);
        // A failure also arrives as COMPLETE; only the text tells the two apart.
        end.resultText = result ? thanks_ : apology_;
        dispatch(end);
    });
}

FacebookSendCommentService::FacebookSendCommentService(const QString& postId, const QString& text)
    : FacebookPostService("Thank you for Commenting on this post.",
                          "We're Sorry.  We had a problem sending your comment.")
{
    // Posting from the constructor still leaves the creator time to add a listener, since the
    // event comes later.
    post({postId, "comments"}, {{"message", text}});
}

FacebookSendCheerService::FacebookSendCheerService(const QString& pageId, const QString& text)
    : FacebookPostService("Thank you for cheering.", "We're Sorry.  We had a problem sending your cheer.")
{
    post({pageId, "feed"}, {{"message", text}});
}

FacebookSendShareService::FacebookSendShareService(QString articleAddress)
    : FacebookPostService("Thank you for sharing this article.",
                          "We're Sorry.  We had a problem sharing this article."),
      articleAddress_(std::move(articleAddress))
{
}

// Uses only the address kept at construction, so a listener can be in place before the request
// starts.
void FacebookSendShareService::send()
{
    post({"me", "feed"},
         {{"link", articleAddress_}, {"message", "Check out this article I read on the TeamArvania app."}});
}

} // namespace korvessa
