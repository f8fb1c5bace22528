#include "view/icons.h"

#include "ui/resources.h"

#include <QImage>

#include <cstring>
#include <map>

namespace view {
namespace {

QPixmap PixmapOf(const ui::IconImage& image) {
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * sizeof(std::uint32_t);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(picture.scanLine(y),
                    image.pixels.data() + static_cast<std::size_t>(y) * image.width, rowBytes);
    }
    return QPixmap::fromImage(picture);
}

// The deepest image of each size.
std::map<int, const ui::IconImage*> BestImages(ui::Icon icon) {
    std::map<int, const ui::IconImage*> best;
    const ui::IconResource* resource = ui::FindIcon(icon.resourceId);
    if (resource == nullptr) {
        return best;
    }
    for (const ui::IconImage& image : resource->images) {
        if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
            continue;
        }
        const ui::IconImage*& slot = best[image.width];
        if (slot == nullptr || slot->bitsPerPixel < image.bitsPerPixel) {
            slot = &image;
        }
    }
    return best;
}

} // namespace

QIcon IconOf(ui::Icon icon) {
    QIcon result;
    for (const auto& [size, image] : BestImages(icon)) {
        result.addPixmap(PixmapOf(*image));
    }
    return result;
}

QPixmap IconPixmap(ui::Icon icon, int size) {
    const std::map<int, const ui::IconImage*> best = BestImages(icon);
    if (best.empty()) {
        return {};
    }
    auto it = best.lower_bound(size);
    if (it == best.end()) {
        it = std::prev(best.end());
    }
    const QPixmap pixmap = PixmapOf(*it->second);
    return it->first == size ? pixmap : pixmap.scaled(size, size);
}

} // namespace view
