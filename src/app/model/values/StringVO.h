#pragma once

#include <QString>

namespace korvessa {

/// One text. Its subclasses exist so that the injector can tell texts apart by type.
struct StringVO {
    QString text;
};

/// The folder of the packaged configuration document.
struct ConfigPath : StringVO {};

/// The content server's media address, with a slash at the end.
struct RemoteBasePath : StringVO {};

/// The packaged style sheet.
struct CssPath : StringVO {};

} // namespace korvessa
