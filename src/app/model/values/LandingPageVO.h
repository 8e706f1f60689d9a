#pragma once

#include <QString>

namespace korvessa {

/// One configured day of the countdown.
struct LandingPageVO {
    QString day;  ///< The countdown number: "100" on the first day.
    QString date; ///< As configured: "Wed Apr 18 2012".
    QString twitterHandle;
    QString image;    ///< The base name of the day's photos.
    QString imageURL; ///< The media address of `image`; users add the variant and the file ending.
    QString ngbID;
    QString ngbName;
    int index = 0; ///< The day's position in the configured list.
};

} // namespace korvessa
