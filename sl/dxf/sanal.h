// Virtual entities of composite DXF types (the "virtual_entities" of the Python
// tools): simpler entities, not bound to the document, that draw the same thing.
//
//   for (const VarlikPtr& parca : sanal_varliklar(leader)) ...   // LINE + SOLID arrowhead
//
// DIMENSION, ARC_DIMENSION, LARGE_RADIAL_DIMENSION: copies of the entities of
//   the anonymous geometry block (moved by the dimension's insert point);
// ACAD_TABLE: copies of its anonymous block placed like a block reference;
// LEADER: LINEs along the vertices (a SPLINE through them for a spline leader) and
//   a filled arrowhead (SOLID) of the style's arrow size when the leader has one;
// MULTILEADER / MLEADER: LINEs of every leader line up to its landing point, the
//   dogleg, an arrowhead (SOLID) per leader line, and the content: an MTEXT, or an
//   INSERT of the content block;
// MLINE: one LINE per element and segment (offsets along the miter directions),
//   the caps and miters its MLINESTYLE asks for, in the element colours and line types;
// POLYLINE poly-face and polygon meshes: one 3DFACE per face (hidden edges kept).
// Other types give DxfDegerHatasi. The parts take the entity's layer, colour,
// line type and lineweight.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sl/dxf/varlik.h"

namespace sl::dxf {

// Cap on the parts of one composite entity; beyond it DxfDegerHatasi.
inline constexpr size_t SANAL_VARLIK_SINIRI = 200'000;

bool sanal_varlik_turu(std::string_view tur);
std::vector<VarlikPtr> sanal_varliklar(const Varlik& v);

// POLYLINE kinds (is_poly_face_mesh, is_polygon_mesh).
bool cokyuzlu_ag_mu(const Varlik& polyline);
bool cokgen_ag_mu(const Varlik& polyline);

// boundary_path_wcs of an IMAGE or WIPEOUT: the clip boundary (the whole picture
// when none is stored; a two-corner rectangle becomes four corners) in world
// coordinates, closed (the last point repeats the first). DxfDegerHatasi for other types.
std::vector<Vek3> sinir_yolu_dunya(const Varlik& resim);

// OLE2FRAME box from its two corners (groups 10 and 11) as (lower-left, upper-right);
// nullopt when the frame stores neither.
std::optional<std::pair<Vek3, Vek3>> ole_kutusu(const Varlik& ole);

}  // namespace sl::dxf
