/*
 * Fills two HTML templates through numbered place markers. signInPage() builds a form with hidden
 * fields from `kSignIn`, passes it to htmlPage() as the body and adds a cookie to the response.
 * htmlPage() escapes the title but not the body, so callers must escape what they put into the
 * body.
 */
#include "demo/services/Html.h"

#include "demo/DemoAccounts.h"

namespace korvessa::demo {
namespace {

// %1 is the title, used in the head and again as the heading, and %2 is the body. A percent sign
// in the styles is left alone as long as no digit follows it.
constexpr auto kPage = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>%1</title>
<meta name="viewport" content="width=device-width, initial-scale=1"><link rel="icon" href="data:,">
<style>
body{margin:0;background:#f7f7f7;color:#4d4e53;font:18px/1.5 Inter,sans-serif}
header{background:#002b54;color:#b5d6ef;border-bottom:4px solid #c41230;padding:14px 24px;font-size:14px}
header b{background:#fff;color:#002b54;border-radius:4px;padding:2px 8px;margin-right:10px;letter-spacing:1px}
main{max-width:600px;margin:auto;padding:8px 24px 40px}
h1{color:#002b54;font:bold 30px/1.2 "Roboto Slab",serif}
img{display:block;width:100%;border-radius:10px}
a{color:#ac1a2f}
.button{display:block;box-sizing:border-box;width:100%;margin:14px 0;padding:18px;border:2px solid #002b54;
border-radius:10px;background:#fff;color:#002b54;font:bold 20px Inter,sans-serif;text-align:center;text-decoration:none}
button.button{background:#002b54;color:#fff}
code{display:block;font-size:44px;letter-spacing:6px;text-align:center;color:#002b54}
.film{overflow:hidden;border-radius:10px}.film img{animation:pan 9s ease-in-out infinite alternate}
@keyframes pan{to{transform:scale(1.3)}}
@media(max-width:340px){body{font-size:15px}header{font-size:12px}h1{font-size:24px}main{padding-bottom:0}
.button{padding:12px;font-size:17px}}
</style></head>
<body><header><b>DEMO</b>Nothing leaves this computer.</header>
<main><h1>%1</h1>%2</main></body></html>)";

constexpr auto kSignIn = R"(<p>Let the <b>Team Arvania</b> app post for you?</p>
<form method="post" action="%2">%3<button class="button" id="%5">Authorise app</button></form>
<a class="button" id="%6" href="%4">No, thanks</a>
<p>This is a demo, not %1. You will be signed in as an invented fan, so no password is needed.</p>)";

} // namespace

Response htmlPage(const QString& title, const QString& body, int status)
{
    return Response::html(QString(kPage).arg(title.toHtmlEscaped(), body), status);
}

Response signInPage(const QString& network, const QString& action, const QMap<QString, QString>& fields,
                    const QString& denyAddress)
{
    QString inputs;
    for (const auto& [name, value] : fields.asKeyValueRange()) {
        // The value is escaped, quotes included, so it cannot end its attribute early. The name
        // goes in as it is.
        inputs += QString(R"(<input type="hidden" name="%1" value="%2">)").arg(name, value.toHtmlEscaped());
    }
    // One call fills all six markers and does not search the inserted text for more. In a chain of
    // calls, a `%20` in the deny address could be taken for a marker.
    const QString form = QString(kSignIn).arg(network, action, inputs, denyAddress.toHtmlEscaped(),
                                              kAllowButtonId, kDenyButtonId);
    Response page = htmlPage(network + " sign-in", form);
    page.headers["Set-Cookie"] = "demo_sign_in=" + network.toUtf8() + "; Path=/";
    return page;
}

} // namespace korvessa::demo
