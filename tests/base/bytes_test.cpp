/*
 * Pins down the exact results of the byte reader and writer, number conversion, random numbers and
 * text parsing, including damaged or extreme input.
 */
#include "base/bytes.h"
#include "base/random.h"
#include "base/text.h"
#include "support/fatal.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(Bytes, FieldsAreLittleEndian) {
    const Bytes literal{0xfe, 0x34, 0x12, 0x00, 0x00, 0xc0, 0x3f, 'a', 'b', 0, 'c', 'd', 0};
    ByteWriter out;
    out.I8(-2);
    out.U16(0x1234);
    out.F32(1.5f);
    out.Text("ab", 3);
    // A text field keeps its last byte zero, so "cdef" in 3 bytes becomes "cd".
    out.Text("cdef", 3);
    EXPECT_EQ(out.Data(), literal);

    ByteReader in(literal, "literal");
    EXPECT_EQ(in.I8(), -2);
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.F32(), 1.5f);
    // Stops at the first zero but uses up all 6 bytes, which is why the reader is then at its end.
    EXPECT_EQ(in.Text(6), "ab");
    EXPECT_TRUE(in.AtEnd());
}

TEST(Bytes, DamageIsFatalOrNoted) {
    const Bytes threeRecords{3, 0, 0, 0, 1, 2, 3, 4, 5};
    // Three records of 2 bytes need 6, and 5 follow the count.
    EXPECT_THAT(FatalText([&] { ByteReader(threeRecords, "a.bin").Count(2); }), HasSubstr("a.bin is damaged"));
    EXPECT_THAT(FatalText([&] { ByteReader(threeRecords, "a.bin").Skip(10); }), HasSubstr("cut short"));

    ByteReader in(threeRecords, "a.bin", OnDamage::Note);
    EXPECT_EQ(in.Count(2), 0);
    in.Seek(0);
    // The byte there is 3, but once damage is noted, reads give 0, even after a Seek.
    EXPECT_EQ(in.U8(), 0);
    EXPECT_TRUE(in.Damaged());
}

TEST(Numbers, FloatToIntIsDefinedEverywhere) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(ToInt<uint8_t>(-3), 0);
    EXPECT_EQ(ToInt<int16_t>(471147), INT16_MAX);
}

TEST(Numbers, TheGeneratorHasItsFixedSequence) {
    for (const int expected : {41, 18467, 6334, 26500}) EXPECT_EQ(Rand(), expected);
}

TEST(Text, LinesAndNumbers) {
    TextLines lines(" +1.5 -7x\r\n\nnan");
    std::string_view line = lines.Next().value();
    EXPECT_EQ(TakeFloat(line), 1.5f);
    EXPECT_EQ(TakeInt(line), -7);
    // A failed take leaves the line as it was.
    EXPECT_EQ(TakeInt(line), std::nullopt);
    EXPECT_EQ(line, "x");
    EXPECT_EQ(lines.Next(), "");
    line = lines.Next().value();
    EXPECT_EQ(TakeFloat(line), std::nullopt);
    EXPECT_EQ(lines.Next(), std::nullopt);
}
