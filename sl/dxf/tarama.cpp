#include "sl/dxf/tarama.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "sl/dxf/belge.h"

namespace sl::dxf {

namespace {

constexpr double PI = std::numbers::pi;

// One line family of a predefined pattern as the pattern files publish it: the
// angle (degrees), a point the first line passes through, the step to the next
// line (along the line, across it) and the dash list (dash > 0, gap < 0, dot 0).
struct Aile {
    double aci, x, y, ileri, yana;
    std::vector<double> kesikler;
};

// Most patterns are given in inches and are drawn 25.4 times larger in a metric
// drawing. The ISO line patterns and the GOST ones are given in millimetres and
// stand unchanged in both kinds of drawing, as in the standard pattern files.
enum class Birim { INC, MM };
constexpr Birim INC = Birim::INC, MM = Birim::MM;

struct Tanim {
    Birim birim;
    std::vector<Aile> aileler;
};

// The predefined patterns that CAD programs ship (SOLID is handled apart).
const std::map<std::string, Tanim>& desenler() {
    static const std::map<std::string, Tanim> d = {
        {"ANGLE", {INC, {{0, 0, 0, 0, .275, {.2, -.075}},
                         {90, 0, 0, 0, .275, {.2, -.075}}}}},
        {"ANSI31", {INC, {{45, 0, 0, 0, .125, {}}}}},
        {"ANSI32", {INC, {{45, 0, 0, 0, .375, {}},
                          {45, .176776695, 0, 0, .375, {}}}}},
        {"ANSI33", {INC, {{45, 0, 0, 0, .25, {}},
                          {45, .176776695, 0, 0, .25, {.125, -.0625}}}}},
        {"ANSI34", {INC, {{45, 0, 0, 0, .75, {}},
                          {45, .176776695, 0, 0, .75, {}},
                          {45, .353553391, 0, 0, .75, {}},
                          {45, .530330086, 0, 0, .75, {}}}}},
        {"ANSI35", {INC, {{45, 0, 0, 0, .25, {}},
                          {45, .176776695, 0, 0, .25, {.3125, -.0625, 0, -.0625}}}}},
        {"ANSI36", {INC, {{45, 0, 0, .21875, .125, {.3125, -.0625, 0, -.0625}}}}},
        {"ANSI37", {INC, {{45, 0, 0, 0, .125, {}},
                          {135, 0, 0, 0, .125, {}}}}},
        {"ANSI38", {INC, {{45, 0, 0, 0, .125, {}},
                          {135, 0, 0, .25, .125, {.3125, -.1875}}}}},
        {"AR-B816", {INC, {{0, 0, 0, 0, 8, {}},
                           {90, 0, 0, 8, 8, {8, -8}}}}},
        {"AR-B816C", {INC, {{0, 0, 0, 8, 8, {15.625, -.375}},
                            {0, -8, .375, 8, 8, {15.625, -.375}},
                            {90, 0, 0, 8, 8, {-8.375, 7.625}},
                            {90, -0.375, 0, 8, 8, {-8.375, 7.625}}}}},
        {"AR-B88", {INC, {{0, 0, 0, 0, 8, {}},
                          {90, 0, 0, 8, 4, {8, -8}}}}},
        {"AR-BRELM", {INC, {{0, 0, 0, 0, 5.334, {7.625, -.375}},
                            {0, 0, 2.25, 0, 5.334, {7.625, -.375}},
                            {0, 2, 2.667, 0, 5.334, {3.625, -.375}},
                            {0, 2, 4.917, 0, 5.334, {3.625, -.375}},
                            {90, 0, 0, 0, 8, {2.25, -3.084}},
                            {90, -0.375, 0, 0, 8, {2.25, -3.084}},
                            {90, 2, 2.667, 0, 4, {2.25, -3.084}},
                            {90, 1.625, 2.667, 0, 4, {2.25, -3.084}}}}},
        {"AR-BRSTD", {INC, {{0, 0, 0, 0, 2.667, {}},
                            {90, 0, 0, 2.667, 4, {2.667, -2.667}}}}},
        {"AR-CONC", {INC, {{50, 0, 0, 4.12975034, -5.89789472, {0.75, -8.25}},
                           {355, 0, 0, -2.03781207, 7.37236840, {0.60, -6.6}},
                           {100.45144446, 0.59771681, -0.05229344, 5.7305871, -6.9397673, {0.63740192, -7.01142112}},
                           {46.1842, 0, 2, 6.19462554, -8.84684596, {1.125, -12.375}},
                           {96.63563549, .88936745, 1.86206693, 8.59588239, -10.40964966, {0.95610342, -10.5171376}},
                           {351.18416399, 0, 2, 7.74327494, 11.05855746, {0.9, -9.90000001}},
                           {21, 1, 1.5, 4.12975034, -5.89789472, {0.75, -8.25}},
                           {326, 1, 1.5, -2.03781207, 7.37236840, {0.60, -6.6}},
                           {71.45144474, 1.49742254, 1.16448426, 5.7305871, -6.9397673, {0.6374019, -7.01142112}},
                           {37.5, 0, 0, 2.123, 2.567, {0, -6.52, 0, -6.7, 0, -6.625}},
                           {7.5, 0, 0, 3.123, 3.567, {0, -3.82, 0, -6.37, 0, -2.525}},
                           {-32.5, -2.23, 0, 4.6234, 2.678, {0, -2.5, 0, -7.8, 0, -10.35}},
                           {-42.5, -3.23, 0, 3.6234, 4.678, {0, -3.25, 0, -5.18, 0, -7.35}}}}},
        {"AR-HBONE", {INC, {{45, 0, 0, 4, 4, {12, -4}},
                            {135, 2.828427125, 2.828427125, 4, -4, {12, -4}}}}},
        {"AR-PARQ1", {INC, {{90, 0, 0, 12, 12, {12, -12}},
                            {90, 2, 0, 12, 12, {12, -12}},
                            {90, 4, 0, 12, 12, {12, -12}},
                            {90, 6, 0, 12, 12, {12, -12}},
                            {90, 8, 0, 12, 12, {12, -12}},
                            {90, 10, 0, 12, 12, {12, -12}},
                            {90, 12, 0, 12, 12, {12, -12}},
                            {0, 0, 12, 12, -12, {12, -12}},
                            {0, 0, 14, 12, -12, {12, -12}},
                            {0, 0, 16, 12, -12, {12, -12}},
                            {0, 0, 18, 12, -12, {12, -12}},
                            {0, 0, 20, 12, -12, {12, -12}},
                            {0, 0, 22, 12, -12, {12, -12}},
                            {0, 0, 24, 12, -12, {12, -12}}}}},
        {"AR-RROOF", {INC, {{0, 0, 0, 2.2, 1, {15, -2, 5, -1}},
                            {0, 1.33, 0.5, -1, 1.33, {3, -0.33, 6, -0.75}},
                            {0, 0.5, 0.85, 5.2, 0.67, {8, -1.4, 4, -1}}}}},
        {"AR-RSHKE", {INC, {{0, 0, 0, 25.5, 12, {6, -5, 7, -3, 9, -4}},
                            {0, 6, .5, 25.5, 12, {5, -19, 4, -6}},
                            {0, 18, -.75, 25.5, 12, {3, -31}},
                            {90, 0, 0, 12, 8.5, {11.5, -36.5}},
                            {90, 6, 0, 12, 8.5, {11.25, -36.75}},
                            {90, 11, 0, 12, 8.5, {10.5, -37.5}},
                            {90, 18, -0.75, 12, 8.5, {11.5, -36.5}},
                            {90, 21, -0.75, 12, 8.5, {11.5, -36.5}},
                            {90, 30, 0, 12, 8.5, {11, -37}}}}},
        {"AR-SAND", {INC, {{37.5, 0, 0, 1.123, 1.567, {0, -1.52, 0, -1.7, 0, -1.625}},
                           {7.5, 0, 0, 2.123, 2.567, {0, -.82, 0, -1.37, 0, -.525}},
                           {-32.5, -1.23, 0, 2.6234, 1.678, {0, -.5, 0, -1.8, 0, -2.35}},
                           {-42.5, -1.23, 0, 1.6234, 2.678, {0, -.25, 0, -1.18, 0, -1.35}}}}},
        {"BOX", {INC, {{90, 0, 0, 0, 1, {}},
                       {90, .25, 0, 0, 1, {}},
                       {0, 0, 0, 0, 1, {-.25, .25}},
                       {0, 0, .25, 0, 1, {-.25, .25}},
                       {0, 0, .5, 0, 1, {.25, -.25}},
                       {0, 0, .75, 0, 1, {.25, -.25}},
                       {90, .5, 0, 0, 1, {.25, -.25}},
                       {90, .75, 0, 0, 1, {.25, -.25}}}}},
        {"BRASS", {INC, {{0, 0, 0, 0, .25, {}},
                         {0, 0, .125, 0, .25, {.125, -.0625}}}}},
        {"BRICK", {INC, {{0, 0, 0, 0, .25, {}},
                         {90, 0, 0, 0, .5, {.25, -.25}},
                         {90, .25, 0, 0, .5, {-.25, .25}}}}},
        {"BRSTONE", {INC, {{0, 0, 0, 0, .33, {}},
                           {90, .9, 0, .33, .5, {.33, -.33}},
                           {90, .8, 0, .33, .5, {.33, -.33}},
                           {0, .9, .055, .5, .33, {-.9, .1}},
                           {0, .9, .11, .5, .33, {-.9, .1}},
                           {0, .9, .165, .5, .33, {-.9, .1}},
                           {0, .9, .22, .5, .33, {-.9, .1}},
                           {0, .9, .275, .5, .33, {-.9, .1}}}}},
        {"CLAY", {INC, {{0, 0, 0, 0, .1875, {}},
                        {0, 0, .03125, 0, .1875, {}},
                        {0, 0, .0625, 0, .1875, {}},
                        {0, 0, .125, 0, .1875, {.1875, -.125}}}}},
        {"CORK", {INC, {{0, 0, 0, 0, .125, {}},
                        {135, .0625, -.0625, 0, .35355339, {.176776696, -.176776696}},
                        {135, .09375, -.0625, 0, .35355339, {.176776696, -.176776696}},
                        {135, .125, -.0625, 0, .35355339, {.176776696, -.176776696}}}}},
        {"CROSS", {INC, {{0, 0, 0, .25, .25, {.125, -.375}},
                         {90, .0625, -.0625, .25, .25, {.125, -.375}}}}},
        {"DASH", {INC, {{0, 0, 0, .125, .125, {.125, -.125}}}}},
        {"DOLMIT", {INC, {{0, 0, 0, 0, .25, {}},
                          {45, 0, 0, 0, .70710678, {.353553390593273762200422181, -.707106781186547524400844362}}}}},
        {"DOTS", {INC, {{0, 0, 0, .03125, .0625, {0, -.0625}}}}},
        {"EARTH", {INC, {{0, 0, 0, .25, .25, {.25, -.25}},
                         {0, 0, .09375, .25, .25, {.25, -.25}},
                         {0, 0, .1875, .25, .25, {.25, -.25}},
                         {90, .03125, .21875, .25, .25, {.25, -.25}},
                         {90, .125, .21875, .25, .25, {.25, -.25}},
                         {90, .21875, .21875, .25, .25, {.25, -.25}}}}},
        {"ESCHER", {INC, {{60, 0, 0, -.6, 1.039230484, {1.1, -.1}},
                          {180, 0, 0, -.6, 1.039230484, {1.1, -.1}},
                          {300, 0, 0, .6, 1.039230484, {1.1, -.1}},
                          {60, .1, 0, -.6, 1.039230484, {.2, -1}},
                          {300, .1, 0, .6, 1.039230484, {.2, -1}},
                          {60, -.05, .08660254, -.6, 1.039230484, {.2, -1}},
                          {180, -.05, .08660254, -.6, 1.039230484, {.2, -1}},
                          {300, -.05, -.08660254, .6, 1.039230484, {.2, -1}},
                          {180, -.05, -.08660254, -.6, 1.039230484, {.2, -1}},
                          {60, -.4, 0, -.6, 1.039230484, {.2, -1}},
                          {300, -.4, 0, .6, 1.039230484, {.2, -1}},
                          {60, .2, -.346410161, -.6, 1.039230484, {.2, -1}},
                          {180, .2, -.346410161, -.6, 1.039230484, {.2, -1}},
                          {300, .2, .346410161, .6, 1.039230484, {.2, -1}},
                          {180, .2, .346410161, -.6, 1.039230484, {.2, -1}},
                          {0, .2, .173205081, -.6, 1.039230484, {.7, -.5}},
                          {0, .2, -.173205081, -.6, 1.039230484, {.7, -.5}},
                          {120, .05, .259807621, .6, 1.039230484, {.7, -.5}},
                          {120, -.25, .08660254, .6, 1.039230484, {.7, -.5}},
                          {240, -.25, -.08660254, .6, 1.039230484, {.7, -.5}},
                          {240, .05, -.259807621, .6, 1.039230484, {.7, -.5}}}}},
        {"FLEX", {INC, {{0, 0, 0, 0, .25, {.25, -.25}},
                        {45, .25, 0, .176776695296, .176776695296, {.0625, -.2285533906, .0625, -.353553390593}}}}},
        {"GOST_GLASS", {MM, {{45, 0, 0, 6, -6, {5, -7}},
                             {45, 2.121320, 0, 6, -6, {2, -10}},
                             {45, 0, 2.121320, 6, -6, {2, -10}}}}},
        {"GOST_WOOD", {MM, {{90, 0, 0, 0, -6, {10, -2}},
                            {90, 2, -2, 0, -6, {6, -1.5, 3, -1.5}},
                            {90, 4, -5, 0, -6, {10, -2}}}}},
        {"GOST_GROUND", {MM, {{45, 0, 0, 10, -10, {20}},
                              {45, 3, 0, 10, -10, {20}},
                              {45, 6, 0, 10, -10, {20}}}}},
        {"GRASS", {INC, {{90, 0, 0, .707106781, .707106781, {.1875, -1.226713563}},
                         {45, 0, 0, 0, 1, {.1875, -.8125}},
                         {135, 0, 0, 0, 1, {.1875, -.8125}}}}},
        {"GRATE", {INC, {{0, 0, 0, 0, .03125, {}},
                         {90, 0, 0, 0, .125, {}}}}},
        {"GRAVEL", {INC, {{228.012787504, .72, 1.0, 12.0413651692039, .0743294146632, {.134536, -13.3190880470737}},
                          {184.969740728, .63, .90, -12.0415166747131, .0433148081592, {.230868, -22.85592476123}},
                          {132.510447078, .40, .88, -14.8659418273816, .061429511683, {.162788, -16.1160325960997}},
                          {267.273689006, .01, .63, -20.0249279039043, .0475651493827, {.210238, -20.813558041629}},
                          {292.833654178, 0.0, .42, -12.9999095019474, .048507125026, {.206155, -20.4093731280883}},
                          {357.273689006, .08, .23, -20.0249279039043, .0475651493827, {.210238, -20.813558041629}},
                          {37.6942404667, .29, .22, -16.4011800288558, .0359675000664, {.278029, -27.524848548916}},
                          {72.2553283749, .51, .39, 23.0867613281116, .0380969659053, {.262488, -25.9863214968134}},
                          {121.429565615, .59, .64, 15.2642639131074, .047404546271, {.210950, -20.884073109729}},
                          {175.236358309, .48, .82, -11.0450488205478, .083045479801, {.240832, -11.8007625787923}},
                          {222.397437798, .24, .84, 16.2787889313724, .0321080648114, {.311448, -30.8333750047949}},
                          {138.814074834, 1.0, .62, 9.2190645101588, .0940720868851, {.106301, -10.5238448127347}},
                          {171.469234390, .92, .69, -13.1528534931484, .0494468176315, {.202237, -20.021511416157}},
                          {225.000000000, .72, .72, 0.7071067811865, .7071067811865, {.141421, -1.2727925623731}},
                          {203.198590514, .65, .84, -5.3835637472478, .1313064328928, {.076158, -7.5396151058639}},
                          {291.801409486, .58, .81, -3.156820749011, .185695338158, {.107703, -5.2774618071345}},
                          {30.9637565321, .62, .71, 3.6014702879928, .1714985851408, {.174929, -5.6560228948453}},
                          {161.565051177, .77, .80, -2.2135943621183, .3162277660138, {.126491, -3.0357866601684}},
                          {16.3895403340, 0.0, .81, 10.4401539876873, .0564332648047, {.177200, -17.5428451466694}},
                          {70.3461759419, .17, .86, -11.7045066155395, .0672672793901, {.148661, -14.717407747319}},
                          {293.198590514, .77, 1.0, -5.3835637472478, .1313064328928, {.152315, -7.4634581058639}},
                          {343.610459666, .83, .86, -10.4401539876873, .0564332648047, {.177200, -17.542845146669}},
                          {339.443954780, 0.0, .19, -5.3838927710229, .117041147157, {.170880, -8.3731237453175}},
                          {294.775140569, .16, .13, -12.0828441168135, .0698430296124, {.143178, -14.174643063276}},
                          {66.8014094864, .78, 0.0, 5.3835637472487, .1313064328552, {.152315, -7.4634581058639}},
                          {17.3540246363, .84, .14, -13.6013396869991, .0596549986364, {.167631, -16.59542361424}},
                          {69.4439547804, .29, 0.0, -5.383892771022, .1170411471946, {.085440, -8.4585637453175}},
                          {101.309932474, .72, 0.0, 4.1184388379018, .1961161351396, {.050990, -5.0480295135928}},
                          {165.963756532, .71, .05, -3.1529631254726, .2425356250323, {.206155, -3.9169506256177}},
                          {186.009005957, .51, .10, -10.0497393137326, .0523423921723, {.191050, -18.9139231745428}},
                          {303.690067526, .62, .62, -2.2188007849008, .2773500981134, {.144222, -3.4613292754640}},
                          {353.157226587, .7, .5, 17.1171966955143, .0397150736497, {.251794, -24.9275626240283}},
                          {60.9453959009, .95, .47, -8.0616726575653, .0971285862325, {.102956, -10.192674140987}},
                          {90, 1, .56, 1.000, 1.000, {.06, -.940}},
                          {120.256437164, .49, .13, -8.0619364083848, .0719815751411, {.138924, -13.7535199894498}},
                          {48.0127875042, .42, .25, 12.0413651692041, .0743294146212, {.269072, -13.1845520470737}},
                          {0, .60, .45, 1, 1, {.26, -.74}},
                          {325.304846469, .86, .45, 12.2063917682497, -.063245553253, {.158114, -15.653274300842}},
                          {254.054604099, .99, .36, 4.1208169184605, .1373605639542, {.145602, -7.1345078892805}},
                          {207.645975364, .95, .22, 21.4708691170287, .0421824539631, {.237065, -23.4694741822594}},
                          {175.426078740, .74, .11, 13.0383438432524, .039872611164, {.250799, -24.8290734079689}}}}},
        {"HEX", {INC, {{0, 0, 0, 0, 0.21650635094610966169093079268823, {.125, -.25}},
                       {120, 0, 0, 0, 0.21650635094610966169093079268823, {.125, -.25}},
                       {60, .125, 0, 0, 0.21650635094610966169093079268823, {.125, -.25}}}}},
        {"HONEY", {INC, {{0, 0, 0, .1875, 0.10825317547305483084546539634412, {.125, -.25}},
                         {120, 0, 0, .1875, 0.10825317547305483084546539634412, {.125, -.25}},
                         {60, 0, 0, .1875, 0.10825317547305483084546539634412, {-.25, .125}}}}},
        {"HOUND", {INC, {{0, 0, 0, .25, .0625, {1, -.5}},
                         {90, 0, 0, -.25, .0625, {1, -.5}}}}},
        {"INSUL", {INC, {{0, 0, 0, 0, .375, {}},
                         {0, 0, .125, 0, .375, {.125, -.125}},
                         {0, 0, .25, 0, .375, {.125, -.125}}}}},
        {"ACAD_ISO02W100", {MM, {{0, 0, 0, 0, 5, {12, -3}}}}},
        {"ACAD_ISO03W100", {MM, {{0, 0, 0, 0, 5, {12, -18}}}}},
        {"ACAD_ISO04W100", {MM, {{0, 0, 0, 0, 5, {24, -3, .5, -3}}}}},
        {"ACAD_ISO05W100", {MM, {{0, 0, 0, 0, 5, {24, -3, .5, -3, .5, -3}}}}},
        {"ACAD_ISO06W100", {MM, {{0, 0, 0, 0, 5, {24, -3, .5, -3, .5, -6.5}},
                                 {0, 0, 0, 0, 5, {-34, .5, -3}}}}},
        {"ACAD_ISO07W100", {MM, {{0, 0, 0, 0, 5, {.5, -3}}}}},
        {"ACAD_ISO08W100", {MM, {{0, 0, 0, 0, 5, {24, -3, 6, -3}}}}},
        {"ACAD_ISO09W100", {MM, {{0, 0, 0, 0, 5, {24, -3, 6, -3, 6, -3}}}}},
        {"ACAD_ISO10W100", {MM, {{0, 0, 0, 0, 5, {12, -3, .5, -3}}}}},
        {"ACAD_ISO11W100", {MM, {{0, 0, 0, 0, 5, {12, -3, 12, -3, .5, -3}}}}},
        {"ACAD_ISO12W100", {MM, {{0, 0, 0, 0, 5, {12, -3, .5, -3, .5, -3}}}}},
        {"ACAD_ISO13W100", {MM, {{0, 0, 0, 0, 5, {12, -3, 12, -3, .5, -6.5}},
                                 {0, 0, 0, 0, 5, {-33.5, .5, -3}}}}},
        {"ACAD_ISO14W100", {MM, {{0, 0, 0, 0, 5, {12, -3, .5, -3, .5, -6.5}},
                                 {0, 0, 0, 0, 5, {-22, .5, -3}}}}},
        {"ACAD_ISO15W100", {MM, {{0, 0, 0, 0, 5, {12, -3, 12, -3, .5, -10}},
                                 {0, 0, 0, 0, 5, {-33.5, .5, -3, .5, -3}}}}},
        {"LINE", {INC, {{0, 0, 0, 0, .125, {}}}}},
        {"MUDST", {INC, {{0, 0, 0, .5, .25, {.25, -.25, 0, -.25, 0, -.25}}}}},
        {"NET", {INC, {{0, 0, 0, 0, .125, {}},
                       {90, 0, 0, 0, .125, {}}}}},
        {"NET3", {INC, {{0, 0, 0, 0, .125, {}},
                        {60, 0, 0, 0, .125, {}},
                        {120, 0, 0, 0, .125, {}}}}},
        {"PLAST", {INC, {{0, 0, 0, 0, .25, {}},
                         {0, 0, .03125, 0, .25, {}},
                         {0, 0, .0625, 0, .25, {}}}}},
        {"PLASTI", {INC, {{0, 0, 0, 0, .25, {}},
                          {0, 0, .03125, 0, .25, {}},
                          {0, 0, .0625, 0, .25, {}},
                          {0, 0, .15625, 0, .25, {}}}}},
        {"SACNCR", {INC, {{45, 0, 0, 0, .09375, {}},
                          {45, .066291261, 0, 0, .09375, {0, -.09375}}}}},
        {"SQUARE", {INC, {{0, 0, 0, 0, .125, {.125, -.125}},
                          {90, 0, 0, 0, .125, {.125, -.125}}}}},
        {"STARS", {INC, {{0, 0, 0, 0, .216506351, {.125, -.125}},
                         {60, 0, 0, 0, .216506351, {.125, -.125}},
                         {120, .0625, .108253176, 0, .216506351, {.125, -.125}}}}},
        {"STEEL", {INC, {{45, 0, 0, 0, .125, {}},
                         {45, 0, .0625, 0, .125, {}}}}},
        {"SWAMP", {INC, {{0, 0, 0, .5, .866025403, {.125, -.875}},
                         {90, .0625, 0, .866025403, .5, {.0625, -1.669550806}},
                         {90, .078125, 0, .866025403, .5, {.05, -1.682050806}},
                         {90, .046875, 0, .866025403, .5, {.05, -1.682050806}},
                         {60, .09375, 0, .5, .866025403, {.04, -.96}},
                         {120, .03125, 0, .5, .866025403, {.04, -.96}}}}},
        {"TRANS", {INC, {{0, 0, 0, 0, .25, {}},
                         {0, 0, .125, 0, .25, {.125, -.125}}}}},
        {"TRIANG", {INC, {{60, 0, 0, .1875, .324759526, {.1875, -.1875}},
                          {120, 0, 0, .1875, .324759526, {.1875, -.1875}},
                          {0, -.09375, .162379763, .1875, .324759526, {.1875, -.1875}}}}},
        {"ZIGZAG", {INC, {{0, 0, 0, .125, .125, {.125, -.125}},
                          {90, .125, 0, .125, .125, {.125, -.125}}}}},
    };
    return d;
}

// The ISO line patterns are also known by their older names without "ACAD_".
const Tanim* tanim_bul(const std::string& ad, std::string* asil_ad = nullptr) {
    const auto& d = desenler();
    auto it = d.find(ad);
    if (it == d.end() && ad.starts_with("ISO")) it = d.find("ACAD_" + ad);
    if (it == d.end()) return nullptr;
    if (asil_ad) *asil_ad = it->first;
    return &it->second;
}

// Twelve significant digits: keeps "3.175" from turning into 3.1750000000000003.
double yuvarla(double v) {
    if (v == 0) return 0.0;
    if (!std::isfinite(v)) return v;
    char t[32];
    const auto son = std::to_chars(t, t + sizeof t, v, std::chars_format::general, 12).ptr;
    double r = v;
    std::from_chars(t, son, r);
    return r;
}

double aci_kipi(double a) {
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360;
    return yuvarla(a) >= 360 ? 0 : yuvarla(a);
}

// Cosine and sine of an angle in degrees, exact at the right angles so that a
// vertical family gets no 1e-16 offset component.
std::pair<double, double> cos_sin(double derece) {
    const double a = std::fmod(derece, 360.0);
    if (a == 0) return {1, 0};
    if (a == 90 || a == -270) return {0, 1};
    if (a == 180 || a == -180) return {-1, 0};
    if (a == 270 || a == -90) return {0, -1};
    return {std::cos(derece * PI / 180), std::sin(derece * PI / 180)};
}

// Turns the lines about the pattern origin by `aci` degrees and scales them.
void cevir_olcekle(std::vector<DesenCizgisi>& cz, double aci, double k) {
    const auto [c, s] = cos_sin(aci);
    for (auto& n : cz) {
        n.aci = aci_kipi(n.aci + aci);
        const double bx = n.bx, by = n.by, ox = n.ox, oy = n.oy;
        n.bx = yuvarla((bx * c - by * s) * k);
        n.by = yuvarla((bx * s + by * c) * k);
        n.ox = yuvarla((ox * c - oy * s) * k);
        n.oy = yuvarla((ox * s + oy * c) * k);
        for (auto& x : n.kesikler) x = yuvarla(x * k);
    }
}

// [b, e) of the path data (after 91) and the index of 91.
struct Yerler {
    size_t yol_sayisi = EtiketListesi::npos, bas = 0, son = 0;
    std::vector<std::pair<size_t, size_t>> yollar;  // [92, end of the edge data) of each path
};

Yerler yerler(const Varlik& h) {
    Yerler y;
    const auto aralik = h.alt_aralik_(1);
    const size_t b = aralik.first, e = aralik.second;
    if (b == EtiketListesi::npos) return y;
    const auto& et = h.etiketler();
    const size_t i = et.bul(91, b, e);
    if (i == EtiketListesi::npos) return y;
    y.yol_sayisi = i;
    y.bas = i + 1;
    // The paths end where the hatch style (75) begins.
    size_t j = y.bas;
    int64_t n = tam_oku(et.deger(i)).value_or(0);
    // Walk the paths by their counts.
    auto kod = [&](size_t k) { return k < e ? et.kod(k) : -1; };
    auto tam = [&](size_t k) { return k < e ? tam_oku(et.deger(k)).value_or(0) : 0; };
    for (int64_t p = 0; p < n && j < e; ++p) {
        if (kod(j) != 92) break;
        const size_t yol_basi = j;
        const int64_t bayrak = tam(j);
        ++j;
        if (bayrak & 2) {
            while (j < e && (kod(j) == 72 || kod(j) == 73)) ++j;
            if (kod(j) == 93) ++j;
            while (j < e && (kod(j) == 10 || kod(j) == 20 || kod(j) == 42)) ++j;
        } else {
            const int64_t kenar = kod(j) == 93 ? tam(j) : 0;
            if (kod(j) == 93) ++j;
            for (int64_t k = 0; k < kenar && j < e; ++k) {
                if (kod(j) != 72) break;
                const int64_t tip = tam(j);
                ++j;
                if (tip == 4) {
                    while (j < e && (kod(j) == 94 || kod(j) == 73 || kod(j) == 74 || kod(j) == 95 || kod(j) == 96)) ++j;
                    while (j < e && (kod(j) == 40 || kod(j) == 10 || kod(j) == 20 || kod(j) == 42)) ++j;
                    if (kod(j) == 97 && (kod(j + 1) == 11 || kod(j + 1) == 12)) {
                        ++j;
                        while (j < e && (kod(j) == 11 || kod(j) == 21 || kod(j) == 12 || kod(j) == 22 || kod(j) == 13 || kod(j) == 23)) ++j;
                    }
                } else {
                    while (j < e && (kod(j) == 10 || kod(j) == 20 || kod(j) == 11 || kod(j) == 21 || kod(j) == 40 ||
                                     kod(j) == 50 || kod(j) == 51 || kod(j) == 73))
                        ++j;
                }
            }
        }
        y.yollar.emplace_back(yol_basi, j);
        if (kod(j) == 97) {
            const int64_t m = tam(j);
            ++j;
            for (int64_t k = 0; k < m && kod(j) == 330; ++k) ++j;
        }
    }
    y.son = j;
    return y;
}

}  // namespace

std::vector<TaramaYolu> tarama_yollari(const Varlik& h) {
    std::vector<TaramaYolu> r;
    const Yerler y = yerler(h);
    if (y.yol_sayisi == EtiketListesi::npos) return r;
    const auto& et = h.etiketler();
    for (size_t p = 0; p < y.yollar.size(); ++p) {
        auto [j, kenar_sonu] = y.yollar[p];
        const size_t yol_sonu = p + 1 < y.yollar.size() ? y.yollar[p + 1].first : y.son;
        TaramaYolu yol;
        yol.bayrak = tam_oku(et.deger(j)).value_or(0);
        ++j;
        if (yol.cokgen()) {
            for (; j < kenar_sonu; ++j) {
                const int k = et.kod(j);
                if (k == 73) yol.kapali = tam_oku(et.deger(j)).value_or(1) != 0;
                else if (k == 10) yol.koseler.push_back({sayi_oku(et.deger(j)).value_or(0), 0, 0});
                else if (k == 20 && !yol.koseler.empty()) yol.koseler.back().y = sayi_oku(et.deger(j)).value_or(0);
                else if (k == 42 && !yol.koseler.empty()) yol.koseler.back().bombe = sayi_oku(et.deger(j)).value_or(0);
            }
        } else {
            for (; j < kenar_sonu; ++j) yol.kenar_etiketleri.push_back({et.kod(j), std::string(et.deger(j))});
        }
        for (j = kenar_sonu; j < yol_sonu; ++j)
            if (et.kod(j) == 330) yol.kaynaklar.emplace_back(et.deger(j));
        r.push_back(std::move(yol));
    }
    return r;
}

void tarama_yollarini_yaz(Varlik& h, const std::vector<TaramaYolu>& yollar) {
    const Yerler y = yerler(h);
    if (y.yol_sayisi == EtiketListesi::npos) throw DxfYapiHatasi("HATCH yapısı bozuk (91 yok).");
    auto& et = h.etiketler_duzenle();
    et.sil(y.bas, y.son - y.bas);
    et.degistir(y.yol_sayisi, std::to_string(yollar.size()));
    size_t i = y.bas;
    for (const auto& yol : yollar) {
        et.araya(i++, 92, std::to_string(yol.bayrak));
        if (yol.cokgen()) {
            const bool bombe = std::any_of(yol.koseler.begin(), yol.koseler.end(), [](auto& k) { return k.bombe != 0; });
            et.araya(i++, 72, bombe ? "1" : "0");
            et.araya(i++, 73, yol.kapali ? "1" : "0");
            et.araya(i++, 93, std::to_string(yol.koseler.size()));
            for (const auto& k : yol.koseler) {
                et.araya(i++, 10, sayi_metni(k.x));
                et.araya(i++, 20, sayi_metni(k.y));
                if (bombe) et.araya(i++, 42, sayi_metni(k.bombe));
            }
        } else {
            for (const auto& e : yol.kenar_etiketleri) et.araya(i++, e.kod, e.deger);
        }
        et.araya(i++, 97, std::to_string(yol.kaynaklar.size()));
        for (const auto& k : yol.kaynaklar) et.araya(i++, 330, k);
    }
}

void tarama_yollarini_temizle(Varlik& h) { tarama_yollarini_yaz(h, {}); }

void tarama_cokgen_yolu_ekle(Varlik& h, const std::vector<TaramaKosesi>& k, bool kapali, int64_t bayrak) {
    auto y = tarama_yollari(h);
    TaramaYolu yol;
    yol.bayrak = bayrak | 2;
    yol.kapali = kapali;
    yol.koseler = k;
    y.push_back(std::move(yol));
    tarama_yollarini_yaz(h, y);
}

namespace {
// Rewrites the fill part: 75, 76 and the pattern lines up to the seed points
// (98). With `tur_koru` the hatch style, pattern type and double flag already
// stored stay as they are.
void dolgu_yaz(Varlik& h, const std::vector<DesenCizgisi>* cizgiler, double aci, double olcek, bool tur_koru = false) {
    const Yerler y = yerler(h);
    auto& et = h.etiketler_duzenle();
    auto [b, e] = h.alt_aralik_(1);
    size_t bas = y.son, son = et.bul(98, y.son, e);
    if (son == EtiketListesi::npos) son = e;
    std::string stil = "1", tur = "1", cift = "0";
    if (tur_koru)
        for (size_t i = bas; i < son; ++i) {
            const int k = et.kod(i);
            if (k == 75) stil = et.deger(i);
            else if (k == 76) tur = et.deger(i);
            else if (k == 77) cift = et.deger(i);
        }
    et.sil(bas, son - bas);
    size_t i = bas;
    et.araya(i++, 75, stil);
    et.araya(i++, 76, tur);
    if (cizgiler) {
        et.araya(i++, 52, sayi_metni(aci));
        et.araya(i++, 41, sayi_metni(olcek));
        et.araya(i++, 77, cift);
        et.araya(i++, 78, std::to_string(cizgiler->size()));
        for (const auto& c : *cizgiler) {
            et.araya(i++, 53, sayi_metni(c.aci));
            et.araya(i++, 43, sayi_metni(c.bx));
            et.araya(i++, 44, sayi_metni(c.by));
            et.araya(i++, 45, sayi_metni(c.ox));
            et.araya(i++, 46, sayi_metni(c.oy));
            et.araya(i++, 79, std::to_string(c.kesikler.size()));
            for (double k : c.kesikler) et.araya(i++, 49, sayi_metni(k));
        }
    }
    if (et.bul(98, b, h.alt_aralik_(1).second) == EtiketListesi::npos) et.araya(i, 98, "0");
}
}  // namespace

void tarama_duz_dolgu(Varlik& h) {
    h.ata("pattern_name", std::string("SOLID"));
    h.ata("solid_fill", int64_t{1});
    dolgu_yaz(h, nullptr, 0, 1);
}

std::vector<DesenCizgisi> desen_cizgileri(const std::string& ad, double olcek, double aci, bool metrik) {
    const Tanim* t = tanim_bul(ad);
    if (!t) throw DxfDegerHatasi("Bilinmeyen tarama deseni: " + ad);
    if (!(olcek > 0) || !std::isfinite(olcek) || !std::isfinite(aci))
        throw DxfDegerHatasi("Tarama ölçeği pozitif olmalı.");
    std::vector<DesenCizgisi> cz;
    for (const auto& a : t->aileler) {
        // The step is given along and across the line; a hatch stores it in
        // pattern coordinates, turned with the line.
        const auto [c, s] = cos_sin(a.aci);
        cz.push_back({a.aci, a.x, a.y, a.ileri * c - a.yana * s, a.ileri * s + a.yana * c, a.kesikler});
    }
    cevir_olcekle(cz, aci, olcek * (metrik && t->birim == Birim::INC ? 25.4 : 1.0));
    return cz;
}

void tarama_desen(Varlik& h, const std::string& ad, double olcek, double aci, bool metrik) {
    std::string asil;
    if (!tanim_bul(ad, &asil)) throw DxfDegerHatasi("Bilinmeyen tarama deseni: " + ad);
    const auto cz = desen_cizgileri(asil, olcek, aci, metrik);
    h.ata("pattern_name", asil);
    h.ata("solid_fill", int64_t{0});
    dolgu_yaz(h, &cz, aci, olcek);
}

std::vector<std::string> desen_adlari() {
    std::vector<std::string> r;
    for (auto& [a, d] : desenler()) r.push_back(a);
    return r;
}

bool desen_var(const std::string& ad) { return tanim_bul(ad) != nullptr; }

std::vector<DesenCizgisi> tarama_desen_cizgileri(const Varlik& h) {
    std::vector<DesenCizgisi> r;
    auto [b, e] = h.alt_aralik_(1);
    if (b == EtiketListesi::npos) return r;
    const Yerler y = yerler(h);
    const auto& et = h.etiketler();
    auto sayi = [&](size_t i) { return sayi_oku(et.deger(i)).value_or(0); };
    for (size_t i = y.son; i < e; ++i) {
        const int k = et.kod(i);
        if (k == 98) break;  // seed points follow the pattern
        if (k == 53) r.push_back({sayi(i), 0, 0, 0, 0, {}});
        if (r.empty()) continue;
        auto& c = r.back();
        if (k == 43) c.bx = sayi(i);
        else if (k == 44) c.by = sayi(i);
        else if (k == 45) c.ox = sayi(i);
        else if (k == 46) c.oy = sayi(i);
        else if (k == 49) c.kesikler.push_back(sayi(i));
    }
    return r;
}

int desen_cizgi_sayisi(const Varlik& h) {
    auto [b, e] = h.alt_aralik_(1);
    if (b == EtiketListesi::npos) return 0;
    const Yerler y = yerler(h);
    const auto& et = h.etiketler();
    int n = 0;
    for (size_t i = y.son; i < e; ++i)
        if (et.kod(i) == 53) ++n;
    return n;
}

void Varlik::tarama_donustur_(const Matris44& m) {
    const Ocs eski(nokta("extrusion"));
    const Vek3 ux = m.yon_donustur(eski.ux), uy = m.yon_donustur(eski.uy);
    Vek3 uz = m.yon_donustur(eski.uz);
    const Ocs yeni(uz.birim());
    const double sx = ux.uzunluk(), sy = uy.uzunluk();
    if (std::abs(sx - sy) > 1e-9 * std::max(sx, sy) || std::abs(ux.nokta(uy)) > 1e-9 * sx * sy)
        throw DxfDonusumHatasi("'HATCH' dönüştürülemiyor: düzlemde eşit olmayan ölçek.");
    const Vek3 ox = yeni.ocs_ye(ux), oy = yeni.ocs_ye(uy);
    const bool ters = ox.x * oy.y - ox.y * oy.x < 0;
    auto yollar = tarama_yollari(*this);
    const double z = nokta("elevation").z;
    auto donustur = [&](double x, double y) { return yeni.ocs_ye(m.donustur(eski.dunyaya({x, y, z}))); };
    auto yon = [&](double x, double y) { return yeni.ocs_ye(m.yon_donustur(eski.dunyaya({x, y, 0}))); };
    double yz = donustur(0, 0).z;
    const double aci_fark = std::atan2(ox.y, ox.x) * 180 / PI;
    for (auto& y : yollar) {
        if (y.cokgen()) continue;
        // Edge paths: lines, arcs, ellipses and splines tag by tag.
        auto& e = y.kenar_etiketleri;
        int tip = 0;
        for (size_t i = 0; i < e.size(); ++i) {
            const int k = e[i].kod;
            if (k == 72) {
                tip = static_cast<int>(tam_oku(e[i].deger).value_or(0));
                if (ters && (tip == 2 || tip == 3))
                    throw DxfDonusumHatasi("'HATCH' dönüştürülemiyor: yay kenarlı yol aynalanamaz.");
                continue;
            }
            const bool nokta_mi = (k == 10 || k == 11 || k == 12 || k == 13) && i + 1 < e.size() && e[i + 1].kod == k + 10;
            if (nokta_mi) {
                const double x = sayi_oku(e[i].deger).value_or(0), yy = sayi_oku(e[i + 1].deger).value_or(0);
                const bool vektor = (tip == 3 && k == 11) || (tip == 4 && (k == 12 || k == 13));
                const Vek3 p = vektor ? yon(x, yy) : donustur(x, yy);
                e[i].deger = sayi_metni(p.x);
                e[i + 1].deger = sayi_metni(p.y);
                ++i;
            } else if (tip == 2 && k == 40) {
                e[i].deger = sayi_metni(sayi_oku(e[i].deger).value_or(0) * sx);
            } else if (tip == 2 && (k == 50 || k == 51)) {
                e[i].deger = sayi_metni(sayi_oku(e[i].deger).value_or(0) + aci_fark);
            }
        }
    }
    for (auto& y : yollar)
        for (auto& k : y.koseler) {
            const Vek3 p = donustur(k.x, k.y);
            k.x = p.x;
            k.y = p.y;
            yz = p.z;
            if (ters) k.bombe = -k.bombe;
        }
    tarama_yollarini_yaz(*this, yollar);
    ata("elevation", Vek3{0, 0, yz});
    if (yeni.uz.yakin({0, 0, 1}, 1e-12)) ata("extrusion", Vek3{0, 0, 1});
    else ata("extrusion", yeni.uz);
    // Pattern: the stored lines turn and scale with the hatch, so an inch
    // pattern or a drawing's own definition stays what it was.
    if (tam("solid_fill") == 0) {
        auto cz = tarama_desen_cizgileri(*this);
        if (!cz.empty()) {
            cevir_olcekle(cz, aci_fark, sx);
            dolgu_yaz(*this, &cz, aci_kipi(sayi("pattern_angle") + aci_fark), yuvarla(sayi("pattern_scale") * sx), true);
        }
    }
}

}  // namespace sl::dxf
