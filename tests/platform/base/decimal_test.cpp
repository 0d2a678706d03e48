#include "platform/base/decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

namespace vf {
namespace {

// The desktop's library reads decimals itself: the fallback must agree with it on every text, to the bit, in where it
// stops and in what it reports, so that a chart or a setting reads the same on the web.
constexpr std::string_view kTexts[] = {
    "1.5", "-0.25", "0.1", "5.", ".5", "007", "-0", "12abc",
    // What it must refuse.
    "", "-", ".", "-.", "+1", " 1", "e5", "x",
    // Exponents, which the fixed format stops before and the scientific one demands.
    "1e3", "1E-2x", "2.5e+10", "1e", "1e+", "3e-", "15",
    // Hex, which no decimal format reads past its first zero.
    "0x10",
    // Infinities and NaNs, in any case, with or without their tails.
    "inf", "-Infinity", "INFINIT", "nan", "NaN(123_ab)", "nan(", "nan(1", "-nanx",
    // Out of range each way, the smallest subnormals, and values that need every digit to round right.
    "1e400", "-1e400", "1e-400", "4e-320", "3.4028236e38", "1e-46", "1.4e-45", "1.17549435e-38",
    "0.1000000000000000055511151231257827021181583404541015625", "123456789012345678901234567890",
    "2.00000000000000011102230246251565404236316680908203125", "1.00000005960464477539062500000001", "9007199254740993",
    "0.00000000000000000000000000000000000000000000001"};

constexpr std::chars_format kFormats[] = {std::chars_format::general, std::chars_format::fixed,
                                          std::chars_format::scientific};

template <class T>
void ExpectSameAsCharconv() {
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    for (const std::string_view text : kTexts) {
        for (const std::chars_format format : kFormats) {
            const char* const first = text.data();
            const char* const last = first + text.size();
            // A value that neither reader would produce, to see that both leave it alone on a failure.
            T expected = T(42.25), read = T(42.25);
            const std::from_chars_result want = std::from_chars(first, last, expected, format);
            const std::from_chars_result got = ReadDecimalWithoutCharconv(first, last, read, format);
            SCOPED_TRACE(testing::Message() << '"' << text << "\" in format " << static_cast<int>(format));
            EXPECT_EQ(got.ptr - first, want.ptr - first);
            EXPECT_EQ(got.ec, want.ec);
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(read));
            else
                EXPECT_EQ(std::bit_cast<Bits>(read), std::bit_cast<Bits>(expected)) << read << " for " << expected;
        }
    }
}

TEST(Decimal, ReadsDoublesAsCharconvDoes) { ExpectSameAsCharconv<double>(); }
TEST(Decimal, ReadsFloatsAsCharconvDoes) { ExpectSameAsCharconv<float>(); }

}  // namespace
}  // namespace vf
