#include "runtime_interface/constant_area.h"

#include <bit>
#include <cstdint>

namespace {
constexpr double Bits(uint64_t bits) { return std::bit_cast<double>(bits); }
}  // namespace

// Three factors lie one unit in the last place below the double nearest their
// short decimal, and the shown sizes depend on it (1187.5 in at 4:3 gives a
// height of 18097, not 18098): they are stored by their bits.
extern const ConstantArea kConstantArea = {
    '\0',
    Bits(0x4028E840E1719F7Full),  // 12.453619999999999, 16:9 height per inch
    22.13864,                     // 16:9 width per inch
    9.94664,                      // 2.35:1 height per inch
    Bits(0x40376028A1DFB938ull),  // 23.375619999999998, 2.35:1 width per inch
    Bits(0x402E7AE147AE147Aull),  // 15.239999999999998, 4:3 height per inch
    20.32,                        // 4:3 width per inch
    1000.0,                       // millimetres per metre
    // 15 x 3.14 / 180 and 20 x 3.14 / 180, not pi/12 and pi/9.
    Bits(0x3FD0BF258BF258BFull),  // 0.26166666666666666, near viewing angle
    Bits(0x3FD654320FEDCBAAull),  // 0.3488888888888889, far viewing angle
};

static_assert(Bits(0x4028E840E1719F7Full) == 12.453619999999999);
static_assert(Bits(0x40376028A1DFB938ull) == 23.375619999999998);
static_assert(Bits(0x402E7AE147AE147Aull) == 15.239999999999998);
static_assert(Bits(0x3FD0BF258BF258BFull) == 0.26166666666666666);
static_assert(Bits(0x3FD654320FEDCBAAull) == 0.3488888888888889);
