/*
 * Checks the conversion of save text between UTF-8 and Windows-1251 both ways, the input each
 * direction refuses, and how UTF-8 text is told from code page bytes.
 */
#include "save/save_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveCodec, GameTextsGoToWindows1251AndBack) {
  const char* texts[] = {
      "Пока нет",        "Музон №2", "Ёжик ёлка", "Не опасный", "2,5Gb", "", "Cлесарь  /20$ в день",
      "«кавычки» — тире"};
  for (const char* t : texts) {
    const save::EncodeResult e = save::toCp1251(t);
    ASSERT_TRUE(e.bytes) << t;
    EXPECT_EQ(save::fromCp1251(*e.bytes), std::string(t));
  }
  // One byte a letter: "Чайник" is D7 E0 E9 ED E8 EA.
  EXPECT_EQ(*save::toCp1251("Чайник").bytes, "\xD7\xE0\xE9\xED\xE8\xEA");
  EXPECT_EQ(*save::toCp1251("№").bytes, "\xB9");
}

TEST(SaveCodec, ACharacterTheCodePageLacksIsNamedNeverReplaced) {
  const struct {
    const char* text;
    // The first offender only: "Łódź" gives Ł, though ó and ź are not in the code page either. A
    // byte that is not valid UTF-8 is given as itself.
    const char* bad;
  } cases[] = {{"Вася😀", "😀"}, {"王", "王"}, {"Łódź", "Ł"}, {"ok\xFF", "\xFF"}};
  for (const auto& c : cases) {
    const save::EncodeResult e = save::toCp1251(c.text);
    EXPECT_FALSE(e.bytes) << c.text;
    EXPECT_EQ(e.badCharacter, c.bad) << c.text;
  }
}

TEST(SaveCodec, TheOneUndefinedByteIsRefused) {
  EXPECT_FALSE(save::fromCp1251("ab\x98"));
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;
    EXPECT_TRUE(save::fromCp1251(std::string(1, static_cast<char>(b)))) << b;
  }
}

TEST(SaveCodec, Utf8TextIsToldFromWindows1251) {
  EXPECT_TRUE(save::looksLikeUtf8Text("Tylvaren\r\nЧайник\r\n"));
  // D7 opens a two-byte UTF-8 sequence, but E0 cannot continue it.
  EXPECT_FALSE(save::looksLikeUtf8Text("Tylvaren\r\n\xD7\xE0\xE9\xED\xE8\xEA\r\n"));
  // Pure ASCII is the same bytes in both encodings, so it does not count as UTF-8.
  EXPECT_FALSE(save::looksLikeUtf8Text("plain ASCII"));
}

}  // namespace
