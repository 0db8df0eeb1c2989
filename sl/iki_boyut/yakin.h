// Pairs of points within a distance (k-d tree), shared by constraint inference
// and the hatch boundary graph.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace sl::iki_boyut::yakin {

// Every pair (a < b) of rows at most r apart (inclusive), sorted.
std::vector<std::pair<size_t, size_t>> yakin_ciftler(const std::vector<std::array<double, 2>>& xy, double r);

}  // namespace sl::iki_boyut::yakin
