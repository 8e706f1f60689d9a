#include "platform/native/System.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

#include <malloc.h>

namespace korvessa {
namespace {

constexpr int kLargestReusedBlock = 32 << 20;
constexpr int kMostSpareMemory = 128 << 20;

std::function<void(const QString&)> addressOpener;

} // namespace

System::System(int& argc, char** argv)
{
    // One stage pixel is one screen pixel; the app does its own scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // With the OpenGL backend the first web view would make Qt recreate the window.
    qputenv("QT_QUICK_BACKEND", "software");
    // Screen-size bitmaps come and go with every page. Reusing their memory is far quicker than having the
    // kernel supply it afresh.
    mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
    mallopt(M_TRIM_THRESHOLD, kMostSpareMemory);
    // The web engine reports at length that it has found no use for the graphics card.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    application_ = std::make_unique<QApplication>(argc, argv);
}

System::~System() = default;

int System::run()
{
    return QApplication::exec();
}

void System::exit()
{
    QApplication::quit();
}

void System::openAddress(const QString& address)
{
    if (addressOpener) {
        addressOpener(address);
    } else {
        QDesktopServices::openUrl(QUrl(address));
    }
}

void System::setAddressOpener(std::function<void(const QString&)> opener)
{
    addressOpener = std::move(opener);
}

} // namespace korvessa
