#pragma once

#include "platform/mvc/Singleton.h"

#include <QImage>

namespace korvessa {

/// The one large backdrop that the pages share in turn. Whoever reads it sets it first.
class BackgroundImageModel : public Singleton<BackgroundImageModel> {
public:
    /// Null before the first `setBD` and after `release`.
    const QImage& bd() const { return backdrop_; }
    void setBD(QImage backdrop) { backdrop_ = std::move(backdrop); }
    void release() { backdrop_ = {}; }

private:
    friend Singleton;
    BackgroundImageModel() = default;

    QImage backdrop_;
};

} // namespace korvessa
