#pragma once

/// The application credentials that the demo services accept, and the one user whom they sign in. The user's
/// tokens never change, so a sign-in outlives a restart of the server.
namespace korvessa::demo {

inline constexpr auto kTwitterConsumerKey = "Qm7tRwKa2XhLpVe9JcNuYs";
inline constexpr auto kTwitterConsumerSecret = "Hw3LpZq8RtVx1MbNc6YeKd0JsFg7UaTo2WiQv5XrEhD";
inline constexpr auto kTwitterAccessToken = "20120418-DemoTwitterAccessToken";
inline constexpr auto kTwitterAccessSecret = "DemoTwitterAccessSecret";
inline constexpr auto kTwitterUserId = "20120418";
inline constexpr auto kTwitterScreenName = "ArvaniaFan";

inline constexpr auto kFacebookAppId = "508273619440285";
inline constexpr auto kFacebookPostsToken = "DemoFacebookPostsToken";
inline constexpr auto kFacebookPageToken = "DemoFacebookPageToken";
inline constexpr auto kFacebookUserToken = "DemoFacebookUserToken";
inline constexpr auto kFacebookUserId = "1001";
inline constexpr auto kFacebookFirstName = "Robin";
inline constexpr auto kFacebookLastName = "Fairweather";

/// The ids of the two buttons on both sign-in pages.
inline constexpr auto kAllowButtonId = "allow";
inline constexpr auto kDenyButtonId = "deny";

} // namespace korvessa::demo
