#include "platform/io/ImageLoader.h"

#include "platform/events/Operation.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/mvc/Singleton.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

namespace korvessa::ImageLoader {
namespace {

using Load = Operation<const QImage&>;

constexpr qint64 kMostPixels = 32'000'000;

/// A pool of our own, because Qt's image scaling waits for helpers from the global one.
struct Decoders : Singleton<Decoders> {
    QThreadPool pool;
};

/// A drawing format such as SVG could name local files, so only the app's own pictures may use one.
bool isWebFormat(const QByteArray& format)
{
    return format == "jpeg" || format == "png" || format == "gif" || format == "webp";
}

enum class Source { Web, Packaged };

QImage decode(QByteArray bytes, Source source)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (source == Source::Web && !isWebFormat(reader.format())) {
        return {};
    }
    const QSize size = reader.size();
    if (qint64{size.width()} * size.height() > kMostPixels) {
        return {};
    }

    const QImage image = reader.read();
    // The two formats that are painted without a conversion.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

/// The largest rectangle of the proportions of `shape` that fits into `area`, aligned in it.
QRect largestInside(QSize area, QSize shape, Qt::Alignment alignment)
{
    const QSize size = shape.scaled(area, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize spare = area - size;
    const auto offset = [alignment](int room, Qt::AlignmentFlag centre, Qt::AlignmentFlag end) {
        return alignment.testFlag(centre) ? room / 2 : alignment.testFlag(end) ? room : 0;
    };
    return {QPoint(offset(spare.width(), Qt::AlignHCenter, Qt::AlignRight),
                   offset(spare.height(), Qt::AlignVCenter, Qt::AlignBottom)),
            size};
}

QImage resized(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage inBox(const QImage& image, const ImageBox& box)
{
    if (image.isNull() || box.size.isEmpty()) {
        return {};
    }
    // Cropping comes first: a long, thin picture would be huge once it covered the box.
    if (box.scaling == ImageBox::Scaling::Cover) {
        return resized(image.copy(largestInside(image.size(), box.size, box.alignment)), box.size);
    }

    const QRect place = largestInside(box.size, image.size(), box.alignment);
    QImage boxed(box.size, QImage::Format_ARGB32_Premultiplied);
    boxed.fill(Qt::transparent);
    QPainter(&boxed).drawImage(place.topLeft(), resized(image, place.size()));
    return boxed;
}

/// Only the app's thread ever locks `load`.
void completeOffThread(const std::weak_ptr<Load>& load, const QString& picture,
                       std::function<QImage()> produce)
{
    load.lock()->markBusy("decode of " + picture);
    Decoders::api().pool.start([load, produce = std::move(produce)] {
        const auto deliver = [load, image = produce()] {
            if (const auto waiting = load.lock()) {
                waiting->complete(image);
            }
        };
        QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
    });
}

Subscription fetch(const QString& address, const std::optional<ImageBox>& box, Answer answer)
{
    const auto load = std::make_shared<Load>(std::move(answer));
    load->await(Http::get(address, [weak = std::weak_ptr(load), address, box](const Http::Body& body) {
        if (!body) {
            weak.lock()->complete({});
            return;
        }
        completeOffThread(weak, Activity::nameOf(QUrl(address)), [bytes = *body, box] {
            const QImage image = decode(bytes, Source::Web);
            return box ? inBox(image, *box) : image;
        });
    }));
    return Subscription(load);
}

} // namespace

Subscription load(const QString& address, Answer answer)
{
    return fetch(address, std::nullopt, std::move(answer));
}

Subscription load(const QString& address, const ImageBox& box, Answer answer)
{
    return fetch(address, box, std::move(answer));
}

Subscription loadPackaged(const QString& name, Answer answer)
{
    const auto load = std::make_shared<Load>(std::move(answer));
    completeOffThread(load, name, [name] {
        return decode(Files::read(Files::packagedPath(name)).value_or(QByteArray()), Source::Packaged);
    });
    return Subscription(load);
}

} // namespace korvessa::ImageLoader
