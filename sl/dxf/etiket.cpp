#include "sl/dxf/etiket.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace sl::dxf {

namespace {

// High halves (0x80..0xFF) of the Windows single-byte code pages; bytes a
// page leaves undefined map to the C1 control of the same value (lossless).
constexpr uint16_t K874[128] = {
    0x20AC, 0x0081, 0x0082, 0x0083, 0x0084, 0x2026, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x0E01, 0x0E02, 0x0E03,
    0x0E04, 0x0E05, 0x0E06, 0x0E07, 0x0E08, 0x0E09, 0x0E0A, 0x0E0B, 0x0E0C, 0x0E0D, 0x0E0E, 0x0E0F,
    0x0E10, 0x0E11, 0x0E12, 0x0E13, 0x0E14, 0x0E15, 0x0E16, 0x0E17, 0x0E18, 0x0E19, 0x0E1A, 0x0E1B,
    0x0E1C, 0x0E1D, 0x0E1E, 0x0E1F, 0x0E20, 0x0E21, 0x0E22, 0x0E23, 0x0E24, 0x0E25, 0x0E26, 0x0E27,
    0x0E28, 0x0E29, 0x0E2A, 0x0E2B, 0x0E2C, 0x0E2D, 0x0E2E, 0x0E2F, 0x0E30, 0x0E31, 0x0E32, 0x0E33,
    0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E38, 0x0E39, 0x0E3A, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x0E3F,
    0x0E40, 0x0E41, 0x0E42, 0x0E43, 0x0E44, 0x0E45, 0x0E46, 0x0E47, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B,
    0x0E4C, 0x0E4D, 0x0E4E, 0x0E4F, 0x0E50, 0x0E51, 0x0E52, 0x0E53, 0x0E54, 0x0E55, 0x0E56, 0x0E57,
    0x0E58, 0x0E59, 0x0E5A, 0x0E5B, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
constexpr uint16_t K1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
constexpr uint16_t K1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
constexpr uint16_t K1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
constexpr uint16_t K1253[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x008A, 0x2039,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x0385, 0x0386, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB,
    0x038C, 0x00BD, 0x038E, 0x038F, 0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F, 0x03A0, 0x03A1, 0x00D2, 0x03A3,
    0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03B9, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0x00FF,
};
constexpr uint16_t K1254[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x011E, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};
constexpr uint16_t K1255[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x008A, 0x2039,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x20AA, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00F7, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7,
    0x05B8, 0x05B9, 0x00CA, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF, 0x05C0, 0x05C1, 0x05C2, 0x05C3,
    0x05F0, 0x05F1, 0x05F2, 0x05F3, 0x05F4, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7, 0x05D8, 0x05D9, 0x05DA, 0x05DB,
    0x05DC, 0x05DD, 0x05DE, 0x05DF, 0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7,
    0x05E8, 0x05E9, 0x05EA, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x00FF,
};
constexpr uint16_t K1256[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};
constexpr uint16_t K1257[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x008A, 0x2039,
    0x008C, 0x00A8, 0x02C7, 0x00B8, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x00AF, 0x02DB, 0x009F, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00F8, 0x00B9, 0x0157, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00E6, 0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112,
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B, 0x0160, 0x0143, 0x0145, 0x00D3,
    0x014C, 0x00D5, 0x00D6, 0x00D7, 0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113, 0x010D, 0x00E9, 0x017A, 0x0117,
    0x0123, 0x0137, 0x012B, 0x013C, 0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7,
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9,
};
constexpr uint16_t K1258[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x008A, 0x2039,
    0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x009A, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x0300, 0x00CD, 0x00CE, 0x00CF, 0x0110, 0x00D1, 0x0309, 0x00D3,
    0x00D4, 0x01A0, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x01AF, 0x0303, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0301, 0x00ED, 0x00EE, 0x00EF, 0x0111, 0x00F1, 0x0323, 0x00F3, 0x00F4, 0x01A1, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x01B0, 0x20AB, 0x00FF,
};

// A code page: our own table for the single-byte ANSI pages, the C library's
// iconv for the multi-byte, DOS and Mac pages (no Qt in this library).
struct KodSayfasi {
    const char* ad;
    const char* dwg;
    const uint16_t* tablo;
    const char* iconv = nullptr;
};

constexpr KodSayfasi KOD_SAYFALARI[] = {
    {"cp1252", "ANSI_1252", K1252}, {"cp1254", "ANSI_1254", K1254}, {"cp1250", "ANSI_1250", K1250},
    {"cp1251", "ANSI_1251", K1251}, {"cp1253", "ANSI_1253", K1253}, {"cp1255", "ANSI_1255", K1255},
    {"cp1256", "ANSI_1256", K1256}, {"cp1257", "ANSI_1257", K1257}, {"cp1258", "ANSI_1258", K1258},
    {"cp874", "ANSI_874", K874},
    // Undeclared pages are read as ANSI_1252 but keep their name.
    {"undefined", "UNDEFINED", K1252},
    {"cp932", "ANSI_932", nullptr, "CP932"}, {"cp936", "ANSI_936", nullptr, "GBK"},
    {"cp949", "ANSI_949", nullptr, "CP949"}, {"cp950", "ANSI_950", nullptr, "CP950"},
    {"cp1361", "ANSI_1361", nullptr, "JOHAB"},
    {"dos437", "DOS437", nullptr, "CP437"}, {"dos850", "DOS850", nullptr, "CP850"},
    {"dos852", "DOS852", nullptr, "CP852"}, {"dos855", "DOS855", nullptr, "CP855"},
    {"dos857", "DOS857", nullptr, "CP857"}, {"dos860", "DOS860", nullptr, "CP860"},
    {"dos861", "DOS861", nullptr, "CP861"}, {"dos863", "DOS863", nullptr, "CP863"},
    {"dos864", "DOS864", nullptr, "CP864"}, {"dos865", "DOS865", nullptr, "CP865"},
    {"dos866", "DOS866", nullptr, "CP866"}, {"dos869", "DOS869", nullptr, "CP869"},
    {"dos932", "DOS932", nullptr, "CP932"}, {"mac_roman", "MAC-ROMAN", nullptr, "MACINTOSH"},
    {"ascii", "ASCII", nullptr, "ASCII"},
};

// One converter per direction and page, per thread; reset before each use.
iconv_t donusturucu(const char* hedef, const char* kaynak) {
    thread_local std::unordered_map<std::string, iconv_t> onbellek;
    const std::string anahtar = std::string(hedef) + "<" + kaynak;
    auto it = onbellek.find(anahtar);
    if (it == onbellek.end()) it = onbellek.emplace(anahtar, iconv_open(hedef, kaynak)).first;
    if (it->second != reinterpret_cast<iconv_t>(-1)) iconv(it->second, nullptr, nullptr, nullptr, nullptr);
    return it->second;
}

bool iconv_gecerli(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

const KodSayfasi* sayfa_bul(std::string_view ad) {
    for (const auto& k : KOD_SAYFALARI)
        if (ad == k.ad) return &k;
    return nullptr;
}

// Next code point of UTF-8 text; invalid bytes come back one by one as themselves.
uint32_t utf8_sonraki(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { ++i; return b0; }
    const int n = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (n < 0 || i + static_cast<size_t>(n) >= s.size()) { ++i; return b0; }
    uint32_t kp = b0 & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return b0; }
        kp = (kp << 6) | (b & 0x3F);
    }
    i += n + 1;
    return kp;
}

char hex_harf(unsigned v) { return "0123456789ABCDEF"[v & 15]; }

void kacis_ekle(std::string& h, uint32_t kp) {
    h += "\\U+";
    if (kp > 0xFFFF) {
        // Beyond the basic plane: a surrogate pair, as the DXF escape holds 4 digits.
        kp -= 0x10000;
        const uint32_t yuksek = 0xD800 + (kp >> 10), alcak = 0xDC00 + (kp & 0x3FF);
        for (int s = 12; s >= 0; s -= 4) h += hex_harf(yuksek >> s);
        h += "\\U+";
        for (int s = 12; s >= 0; s -= 4) h += hex_harf(alcak >> s);
        return;
    }
    for (int s = 12; s >= 0; s -= 4) h += hex_harf(kp >> s);
}

}  // namespace

// ---------------------------------------------------------------- codes
// ---------------------------------------------------------------- tag list
EtiketListesi::EtiketListesi(const EtiketListesi& o) : kodlar_(o.kodlar_) {
    // A copy takes exactly the room it needs, the unused text left behind.
    if (o.n_ == 0) return;
    if (o.cop_ == 0) {
        // No dead text: the two parts go over whole.
        yer_ac_(o.n_, o.m_, true);
        std::memcpy(p_, o.p_, size_t{o.n_} * sizeof(Etiket));
        std::memcpy(metin_(), o.metin_(), o.m_);
        n_ = o.n_;
        m_ = o.m_;
        return;
    }
    size_t metin = 0;
    for (size_t i = 0; i < o.n_; ++i) metin += o.kapladigi_(o.e_()[i]);
    yer_ac_(o.n_, metin, true);
    for (size_t i = 0; i < o.n_; ++i) {
        const Etiket& k = o.e_()[i];
        Etiket e = k;
        e.bas = m_;
        const size_t boy = o.kapladigi_(k);
        std::memcpy(metin_() + m_, o.metin_() + k.bas, boy);
        m_ += static_cast<uint32_t>(boy);
        e_()[i] = e;
    }
    n_ = o.n_;
}

EtiketListesi& EtiketListesi::operator=(const EtiketListesi& o) {
    if (this != &o) {
        EtiketListesi g(o);
        takas(g);
    }
    return *this;
}

void EtiketListesi::takas(EtiketListesi& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(n_, o.n_);
    std::swap(ekap_, o.ekap_);
    std::swap(m_, o.m_);
    std::swap(mkap_, o.mkap_);
    std::swap(cop_, o.cop_);
    std::swap(kodlar_, o.kodlar_);
}

void EtiketListesi::yer_ac_(size_t etiket, size_t karakter, bool tam) {
    if (n_ + etiket <= ekap_ && m_ + karakter <= mkap_) return;
    size_t ek = ekap_, mk = mkap_;
    if (n_ + etiket > ek) ek = tam ? n_ + etiket : std::max({n_ + etiket, ek * 2, size_t{4}});
    if (m_ + karakter > mk) mk = tam ? m_ + karakter : std::max({m_ + karakter, mk * 2, size_t{32}});
    if (ek > UINT32_MAX || mk > UINT32_MAX) throw std::length_error("DXF etiket listesi çok büyük.");
    char* p = static_cast<char*>(std::malloc(ek * sizeof(Etiket) + mk));
    if (!p) throw std::bad_alloc();
    if (p_) {
        std::memcpy(p, p_, size_t{n_} * sizeof(Etiket));
        std::memcpy(p + ek * sizeof(Etiket), metin_(), m_);
        std::free(p_);
    }
    p_ = p;
    ekap_ = static_cast<uint32_t>(ek);
    mkap_ = static_cast<uint32_t>(mk);
}

Etiket EtiketListesi::yaz_(int kod, std::string_view d) {
    const bool uzun = d.size() >= UZUN_DEGER;
    Etiket e{static_cast<int16_t>(kod), uzun ? UZUN_DEGER : static_cast<uint16_t>(d.size()), m_};
    char* m = metin_() + m_;
    if (uzun) {
        const uint32_t n = static_cast<uint32_t>(d.size());
        std::memcpy(m, &n, 4);
        m += 4;
    }
    if (!d.empty()) std::memcpy(m, d.data(), d.size());
    m_ += static_cast<uint32_t>(d.size() + (uzun ? 4 : 0));
    isaretle_(kod);
    return e;
}

namespace {
// Text that lies in the list's own block is copied before the block may move.
bool icinde(std::string_view d, const char* p, size_t boy) {
    return p && d.data() >= p && d.data() < p + boy;
}
}  // namespace

void EtiketListesi::ekle_(int kod, std::string_view d) {
    if (icinde(d, p_, bellek())) {
        const std::string kopya(d);
        ekle_(kod, kopya);
        return;
    }
    yer_ac_(1, d.size() + 4);
    e_()[n_++] = yaz_(kod, d);
}

void EtiketListesi::araya(size_t i, int kod, std::string_view d) {
    if (icinde(d, p_, bellek())) {
        const std::string kopya(d);
        araya(i, kod, kopya);
        return;
    }
    yer_ac_(1, d.size() + 4);
    const Etiket e = yaz_(kod, d);
    std::memmove(e_() + i + 1, e_() + i, (n_ - i) * sizeof(Etiket));
    e_()[i] = e;
    ++n_;
}

void EtiketListesi::degistir(size_t i, std::string_view d) {
    Etiket& e = e_()[i];
    if (e.uzun != UZUN_DEGER && d.size() <= e.uzun) {
        std::memmove(metin_() + e.bas, d.data(), d.size());
        e.uzun = static_cast<uint16_t>(d.size());
        return;
    }
    if (icinde(d, p_, bellek())) {
        const std::string kopya(d);
        degistir(i, kopya);
        return;
    }
    const size_t eski = kapladigi_(e_()[i]);
    yer_ac_(0, d.size() + 4);
    const Etiket y = yaz_(e_()[i].kod, d);
    e_()[i] = y;
    cop_ekle_(eski);
}

void EtiketListesi::sil(size_t i, size_t n) {
    if (i >= n_) return;
    n = std::min(n, n_ - i);
    size_t bos = 0;
    for (size_t k = i; k < i + n; ++k) bos += kapladigi_(e_()[k]);
    std::memmove(e_() + i, e_() + i + n, (n_ - i - n) * sizeof(Etiket));
    n_ -= static_cast<uint32_t>(n);
    cop_ekle_(bos);
}

size_t EtiketListesi::bul(int kod, size_t bas, size_t son) const {
    if (!olabilir(kod)) return npos;
    son = std::min(son, size_t{n_});
    const Etiket* e = e_();
    for (size_t i = bas; i < son; ++i)
        if (e[i].kod == kod) return i;
    return npos;
}

void EtiketListesi::sikistir() {
    EtiketListesi g(*this);
    takas(g);
}

// ---------------------------------------------------------------- numbers
void sayi_ekle(std::string& h, double x) {
    if (!std::isfinite(x)) {
        h += std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
        return;
    }
    char b[40];
    auto r = std::to_chars(b, b + sizeof b, x);
    std::string_view s(b, static_cast<size_t>(r.ptr - b));
    h += s;
    if (s.find_first_of(".e") == std::string_view::npos) h += ".0";
}

std::string sayi_metni(double x) {
    std::string s;
    sayi_ekle(s, x);
    return s;
}

namespace {
std::string_view kirp(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<double> sayi_oku(std::string_view s) {
    s = kirp(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double x = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        // ".5" and "5." forms are accepted by from_chars; anything else is not a number.
        return std::nullopt;
    }
    return x;
}

std::optional<int64_t> tam_oku(std::string_view s) {
    s = kirp(s);
    // The usual form (a sign and up to 18 digits) without from_chars.
    if (!s.empty()) {
        const bool eksi = s.front() == '-';
        const size_t bas = eksi || s.front() == '+' ? 1 : 0;
        if (s.size() > bas && s.size() - bas <= 18) {
            int64_t x = 0;
            size_t i = bas;
            for (; i < s.size(); ++i) {
                const unsigned r = static_cast<unsigned>(s[i] - '0');
                if (r > 9) break;
                x = x * 10 + r;
            }
            if (i == s.size()) return eksi ? -x : x;
        }
    }
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int64_t x = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return x;
}

std::optional<uint64_t> kulp_oku(std::string_view s) {
    s = kirp(s);
    if (s.empty() || s.size() > 16) return std::nullopt;
    uint64_t x = 0;
    for (char c : s) {
        unsigned h = static_cast<unsigned>(c - '0');
        if (h > 9) {
            h = static_cast<unsigned>((c | 0x20) - 'a');
            if (h > 5) return std::nullopt;
            h += 10;
        }
        x = x << 4 | h;
    }
    return x;
}

bool duz_ascii(std::string_view d) {
    // Eight bytes at a time.
    constexpr uint64_t BIR = 0x0101010101010101ull, UST = 0x8080808080808080ull;
    auto bayt_var = [](uint64_t w, unsigned char c) {
        const uint64_t x = w ^ (BIR * c);
        return ((x - BIR) & ~x & UST) != 0;
    };
    auto temiz = [&](uint64_t w) { return !(w & UST) && !bayt_var(w, '\n') && !bayt_var(w, '\r'); };
    const char* p = d.data();
    const size_t n = d.size();
    uint64_t w = 0;
    if (n >= 8) {
        // Whole words, the last one overlapping the one before.
        for (size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&w, p + i, 8);
            if (!temiz(w)) return false;
        }
        std::memcpy(&w, p + n - 8, 8);
        return temiz(w);
    }
    // Under eight bytes: put together in a word (the rest stays zero).
    if (n) std::memcpy(&w, p, n);
    return temiz(w);
}

std::string_view kulp_yaz(char (&b)[16], uint64_t k) {
    char* p = b + sizeof b;
    do {
        *--p = "0123456789ABCDEF"[k & 15];
        k >>= 4;
    } while (k);
    return {p, static_cast<size_t>(b + sizeof b - p)};
}

std::string kulp_metni(uint64_t k) {
    char b[16];
    return std::string(kulp_yaz(b, k));
}

// ---------------------------------------------------------------- code pages
std::string kod_sayfasi_adi(std::string_view dwg) {
    std::string u;
    for (char c : dwg) u += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    for (const auto& k : KOD_SAYFALARI)
        if (u == k.dwg) return k.ad;
    return "cp1252";
}

std::string dwg_kod_sayfasi(std::string_view ad) {
    if (auto k = sayfa_bul(ad)) return k->dwg;
    return "ANSI_1252";
}

bool kod_sayfasi_bilinir(std::string_view ad) { return sayfa_bul(ad) != nullptr; }

void utf8_ekle(std::string& h, uint32_t kp) {
    if (kp < 0x80) {
        h += static_cast<char>(kp);
    } else if (kp < 0x800) {
        h += static_cast<char>(0xC0 | (kp >> 6));
        h += static_cast<char>(0x80 | (kp & 0x3F));
    } else if (kp < 0x10000) {
        h += static_cast<char>(0xE0 | (kp >> 12));
        h += static_cast<char>(0x80 | ((kp >> 6) & 0x3F));
        h += static_cast<char>(0x80 | (kp & 0x3F));
    } else {
        h += static_cast<char>(0xF0 | (kp >> 18));
        h += static_cast<char>(0x80 | ((kp >> 12) & 0x3F));
        h += static_cast<char>(0x80 | ((kp >> 6) & 0x3F));
        h += static_cast<char>(0x80 | (kp & 0x3F));
    }
}

namespace {

// Bytes of a page iconv knows to UTF-8; a byte the page cannot read is taken as ANSI_1252.
void iconv_coz(std::string& h, std::string_view bayt, const char* sayfa) {
    iconv_t cd = donusturucu("UTF-8", sayfa);
    char* g = const_cast<char*>(bayt.data());
    size_t kalan = bayt.size();
    std::string tampon(bayt.size() * 4 + 16, '\0');
    while (kalan > 0) {
        char* c = tampon.data();
        size_t yer = tampon.size();
        const size_t r = iconv_gecerli(cd) ? iconv(cd, &g, &kalan, &c, &yer) : static_cast<size_t>(-1);
        h.append(tampon.data(), static_cast<size_t>(c - tampon.data()));
        if (r != static_cast<size_t>(-1)) break;
        if (iconv_gecerli(cd) && errno == E2BIG) continue;
        const auto b = static_cast<unsigned char>(*g);
        utf8_ekle(h, b < 0x80 ? b : K1252[b - 0x80]);
        ++g;
        --kalan;
        if (iconv_gecerli(cd)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
}

// UTF-8 to a page iconv knows; a character outside it becomes "\U+XXXX", or
// with `kacis` null the call answers false at the first such character.
bool iconv_yaz(std::string* h, std::string_view s, const char* sayfa) {
    iconv_t cd = donusturucu(sayfa, "UTF-8");
    if (!iconv_gecerli(cd)) return false;
    char* g = const_cast<char*>(s.data());
    size_t kalan = s.size();
    std::string tampon(s.size() * 2 + 16, '\0');
    while (kalan > 0) {
        char* c = tampon.data();
        size_t yer = tampon.size();
        const size_t r = iconv(cd, &g, &kalan, &c, &yer);
        if (h) h->append(tampon.data(), static_cast<size_t>(c - tampon.data()));
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        if (!h) return false;
        size_t i = static_cast<size_t>(g - s.data());
        const size_t bas = i;
        kacis_ekle(*h, utf8_sonraki(s, i));
        g += i - bas;
        kalan -= i - bas;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

}  // namespace

void kod_sayfasindan(std::string& h, std::string_view bayt, std::string_view ks) {
    const KodSayfasi* k = sayfa_bul(ks);
    if (k && k->iconv) {
        iconv_coz(h, bayt, k->iconv);
        return;
    }
    const uint16_t* t = k ? k->tablo : K1252;
    for (char c : bayt) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            h += c;
        else
            utf8_ekle(h, t[b - 0x80]);
    }
}

void kod_sayfasina(std::string& h, std::string_view s, std::string_view ks) {
    const KodSayfasi* k = sayfa_bul(ks);
    if (k && k->iconv && iconv_yaz(&h, s, k->iconv)) return;
    const uint16_t* t = k && k->tablo ? k->tablo : K1252;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            h += s[i++];
            continue;
        }
        const uint32_t kp = utf8_sonraki(s, i);
        int bulunan = -1;
        for (int j = 0; j < 128; ++j)
            if (t[j] == kp) { bulunan = j; break; }
        if (bulunan >= 0)
            h += static_cast<char>(0x80 + bulunan);
        else
            kacis_ekle(h, kp);
    }
}

bool kod_sayfasinda_var(std::string_view s, std::string_view ks) {
    const KodSayfasi* k = sayfa_bul(ks);
    if (k && k->iconv) return iconv_yaz(nullptr, s, k->iconv);
    const uint16_t* t = k && k->tablo ? k->tablo : K1252;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) { ++i; continue; }
        const uint32_t kp = utf8_sonraki(s, i);
        bool var = false;
        for (int j = 0; j < 128 && !var; ++j) var = t[j] == kp;
        if (!var) return false;
    }
    return true;
}

std::string grup_metni(std::string_view metin, size_t sinir) {
    std::string s(metin);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (s.size() > sinir) {
        size_t n = sinir;
        // Step back over continuation bytes so no character is cut in two.
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
        s.resize(n);
    }
    return s;
}

bool gecerli_utf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) { ++i; continue; }
        int n = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0 || b0 == 0xC0 || b0 == 0xC1 || b0 > 0xF4) return false;
        if (i + static_cast<size_t>(n) >= s.size()) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

std::string unicode_coz(std::string_view s) {
    std::string h;
    h.reserve(s.size());
    auto hex4 = [&](size_t i, uint32_t& v) {
        if (i + 7 > s.size() || s[i] != '\\' || (s[i + 1] != 'U' && s[i + 1] != 'u') || s[i + 2] != '+') return false;
        v = 0;
        for (size_t k = i + 3; k < i + 7; ++k) {
            const char c = s[k];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        return true;
    };
    for (size_t i = 0; i < s.size();) {
        uint32_t v;
        if (s[i] == '\\' && hex4(i, v)) {
            i += 7;
            uint32_t alcak;
            if (v >= 0xD800 && v < 0xDC00 && hex4(i, alcak) && alcak >= 0xDC00 && alcak < 0xE000) {
                v = 0x10000 + ((v - 0xD800) << 10) + (alcak - 0xDC00);
                i += 7;
            }
            utf8_ekle(h, v);
            continue;
        }
        h += s[i++];
    }
    return h;
}

std::string kucuk_harf(std::string_view s) {
    std::string h;
    h.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            h += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
            ++i;
            continue;
        }
        uint32_t kp = utf8_sonraki(s, i);
        if (kp == 0x130) {
            h += 'i';
            utf8_ekle(h, 0x307);
            continue;
        }
        if ((kp >= 0xC0 && kp <= 0xDE && kp != 0xD7) || (kp >= 0x391 && kp <= 0x3AB && kp != 0x3A2) ||
            (kp >= 0x410 && kp <= 0x42F))
            kp += 32;
        else if (kp >= 0x400 && kp <= 0x40F)
            kp += 80;
        else if ((kp >= 0x100 && kp <= 0x137) || (kp >= 0x14A && kp <= 0x177))
            kp |= 1;
        else if ((kp >= 0x139 && kp <= 0x148) || (kp >= 0x179 && kp <= 0x17E))
            kp += (kp & 1);
        else if (kp == 0x178)
            kp = 0xFF;
        utf8_ekle(h, kp);
    }
    return h;
}

}  // namespace sl::dxf
