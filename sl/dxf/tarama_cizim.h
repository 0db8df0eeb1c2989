// Drawing a pattern HATCH as line segments (the "hatch_entity" renderer of the
// Python tools): every pattern line family clipped to the boundary paths by the
// even-odd rule (islands stay empty), with the family's dash pattern.
//
//   size_t n = 0;
//   tarama_desen_parcalari(h, [&](const Vek3& a, const Vek3& b) {
//       cizgiler.push_back({a, b});
//       return ++n < 200000;                 // false stops the renderer at once
//   });
//
// Segments are delivered one by one as they are found, so the caller's cap
// stops the work mid-stream; nothing is collected in between.
#pragma once

#include <cstddef>
#include <functional>

#include "sl/dxf/varlik.h"

namespace sl::dxf {

// Called for each segment in world coordinates (a dot of the pattern has a == b);
// returning false stops the renderer.
using DesenParcasiFn = std::function<bool(const Vek3& bas, const Vek3& son)>;

// Cap on the work of one hatch (pattern lines × boundary edges plus dashes); a
// hatch that would need more raises DxfDegerHatasi, possibly after some segments.
inline constexpr double DESEN_IS_SINIRI = 2e8;

// Returns the number of segments delivered. A solid hatch or one without pattern
// lines or boundary gives none. `sapma` is the flattening deviation of curved
// boundary edges.
size_t tarama_desen_parcalari(const Varlik& h, const DesenParcasiFn& f, double sapma = 0.01);

}  // namespace sl::dxf
