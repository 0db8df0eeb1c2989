#include "sl/iki_boyut/yakin.h"

#include <algorithm>

#include <nanoflann.hpp>

namespace sl::iki_boyut::yakin {

namespace {

struct NoktaBulutu {
    const std::vector<std::array<double, 2>>& p;
    size_t kdtree_get_point_count() const { return p.size(); }
    double kdtree_get_pt(size_t i, size_t d) const { return p[i][d]; }
    template <class B>
    bool kdtree_get_bbox(B&) const {
        return false;
    }
};
using KdAgac =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, NoktaBulutu>, NoktaBulutu, 2, size_t>;

}  // namespace

std::vector<std::pair<size_t, size_t>> yakin_ciftler(const std::vector<std::array<double, 2>>& xy, double r) {
    std::vector<std::pair<size_t, size_t>> s;
    if (xy.empty()) return s;
    NoktaBulutu bulut{xy};
    KdAgac agac(2, bulut, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    agac.buildIndex();
    // The index keeps squared distances below its radius: ask a little wider, then keep exactly <= r.
    const double r2 = r * r, sor = r2 * (1 + 1e-9) + 1e-300;
    std::vector<std::pair<size_t, double>> bulunan;
    for (size_t a = 0; a < xy.size(); ++a) {
        bulunan.clear();
        agac.radiusSearch(xy[a].data(), sor, bulunan, nanoflann::SearchParams());
        for (const auto& x : bulunan) {
            const size_t c = x.first;
            if (c <= a) continue;
            const double dx = xy[a][0] - xy[c][0], dy = xy[a][1] - xy[c][1];
            if (dx * dx + dy * dy <= r2) s.emplace_back(a, c);
        }
    }
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace sl::iki_boyut::yakin
