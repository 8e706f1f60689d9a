/*
 * Signs one request with a fixed nonce and time, so that the whole address, signature included,
 * can be compared as text.
 */
#include "platform/online/OAuth.h"

#include "support/Testing.h"

namespace korvessa {
namespace {

TEST(OAuth, SignsTheExampleOfRfc5849)
{
    OAuthRequest request{.method = "GET",
                         .endpoint = "http://photos.example.net/photos",
                         .parameters = {{"size", "original"}, {"file", "vacation.jpg"}},
                         .consumer = {"dpf43f3p2l4k3l03", "kd94hf93k423kf44"},
                         .token = OAuthCredentials{"nnpp935s01sl7vtp", "pfsferu6ol9j7j98"}};
    // Parameters are sorted by name, which puts file first and size last although size was given
    // first; the signature's / and = are percent-encoded.
    const QString query = "?file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=chapoH"
                          "&oauth_signature=MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D&oauth_signature_method=HMAC-SHA1"
                          "&oauth_timestamp=137131202&oauth_token=nnpp935s01sl7vtp&size=original";
    EXPECT_EQ(request.signedAddress("chapoH", 137131202), request.endpoint + query);

    // The signature is made over a lower-case host without the default port, so it stays the same,
    // while the address keeps the endpoint as written.
    request.endpoint = "http://Photos.example.net:80/photos";
    EXPECT_EQ(request.signedAddress("chapoH", 137131202), request.endpoint + query);
}

} // namespace
} // namespace korvessa
