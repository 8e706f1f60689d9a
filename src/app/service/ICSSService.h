#pragma once

#include <QString>

namespace korvessa {

class ICSSService {
public:
    virtual ~ICSSService() = default;

    /// Makes the packaged file the shared style sheet. Ends, later, in `APPLICATION_CSS_READY` on the bus,
    /// or in an alert when the file cannot be read.
    virtual void loadCSS(const QString& path) = 0;
};

} // namespace korvessa
