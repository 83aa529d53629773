#include <gtest/gtest.h>

#include <string>

#include "engine/Cp1251.h"
#include "save/Ini.h"

namespace zorb {
namespace {

using save::IniDocument;

TEST(Cp1251Test, EveryByteReadsBackAsItWas) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    const std::string text = cp1251::decode(bytes);
    EXPECT_EQ(cp1251::encode(text), bytes);
}

TEST(Cp1251Test, CyrillicTakesOneByteALetter) {
    EXPECT_EQ(cp1251::encode("Значения"), "\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF");
    EXPECT_EQ(cp1251::encode("Ёё №"), "\xA8\xB8 \xB9");
    EXPECT_EQ(cp1251::decode("\xC2\xE0\xF1\xFF"), "Вася");
    EXPECT_EQ(cp1251::encode("14\"IBM"), "14\"IBM");
}

TEST(Cp1251Test, TextsTheCodePageCannotHoldAreRefused) {
    for (const char* text : {"日本", "Ωmega", "smile \xF0\x9F\x99\x82", "\xC3\x28", "\xE2\x82", "\xC0\x80"}) {
        EXPECT_FALSE(cp1251::encodable(text)) << text;
    }
    EXPECT_TRUE(cp1251::encodable(""));
    EXPECT_TRUE(cp1251::encodable("Зорбатик v2.0 — «игра» €"));
}

constexpr const char* kFile =
    "; a saved game\r\n"
    "[Значения]\r\n"
    "form1.Label29.Caption=Ваше имя(ник): Вася\r\n"
    "  d = 500  \r\n"
    "name=\"  padded  \"\r\n"
    "monitors=17\"IBM G74\r\n"
    "formula=a=b\r\n"
    "a line without an equals sign\r\n"
    "d=999\r\n"
    "\r\n"
    "[Видимость]\r\n"
    "form22.Visible=1\r\n"
    "\r\n";

TEST(IniTest, KeysAndSectionsAreFoundWhateverTheirCase) {
    const IniDocument doc = IniDocument::parse(kFile);
    EXPECT_EQ(doc.read("значения", "FORM1.label29.caption"), "Ваше имя(ник): Вася");
    EXPECT_EQ(doc.read("ЗНАЧЕНИЯ", "D"), "500") << "blanks around the key and value go, the first key counts";
    EXPECT_EQ(doc.read("Значения", "name"), "  padded  ") << "one pair of quotation marks is taken off";
    EXPECT_EQ(doc.read("Значения", "monitors"), "17\"IBM G74");
    EXPECT_EQ(doc.read("Значения", "formula"), "a=b");
    EXPECT_EQ(doc.read("Значения", "a line without an equals sign"), std::nullopt);
    EXPECT_EQ(doc.read("Видимость", "form22.visible"), "1");
    EXPECT_EQ(doc.read("Видимость", "d"), std::nullopt);
    EXPECT_EQ(doc.read("Доступность", "d"), std::nullopt);
}

TEST(IniTest, WritingReplacesInPlaceAndAppendsAtTheEndOfTheSection) {
    IniDocument doc = IniDocument::parse(kFile);
    doc.write("Значения", "d", "-120");
    doc.write("Значения", "o", "42");
    doc.write("Видимость", "form27.button1.Visible", "0");
    doc.write("Доступность", "form1.n17.Enabled", "1");
    EXPECT_EQ(doc.text(),
              "; a saved game\r\n"
              "[Значения]\r\n"
              "form1.Label29.Caption=Ваше имя(ник): Вася\r\n"
              "d=-120\r\n"
              "name=\"  padded  \"\r\n"
              "monitors=17\"IBM G74\r\n"
              "formula=a=b\r\n"
              "a line without an equals sign\r\n"
              "d=999\r\n"
              "o=42\r\n"
              "\r\n"
              "[Видимость]\r\n"
              "form22.Visible=1\r\n"
              "form27.button1.Visible=0\r\n"
              "\r\n"
              "[Доступность]\r\n"
              "form1.n17.Enabled=1\r\n");
    EXPECT_EQ(doc.read("значения", "O"), "42");
}

TEST(IniTest, ANewFileGetsItsSectionsInTheOrderWritten) {
    IniDocument doc = IniDocument::parse("");
    doc.write("Значения", "a", "1");
    doc.write("Таблички", "b", "2");
    doc.write("Значения", "c", "3");
    EXPECT_EQ(doc.text(), "[Значения]\r\na=1\r\nc=3\r\n\r\n[Таблички]\r\nb=2\r\n");
}

TEST(IniTest, AFileWithUnixLineEndsKeepsThem) {
    IniDocument doc = IniDocument::parse("[S]\nk=v\n");
    doc.write("S", "k2", "w");
    EXPECT_EQ(doc.text(), "[S]\nk=v\nk2=w\n");
}

// Any text is read, and writing it back out and reading that again gives the same text.
TEST(IniTest, OddFilesReadAsWellAsTheyCan) {
    using namespace std::string_literals;
    for (const std::string& text : {""s, "\n\n\n"s, "["s, "[]\n=\n"s, "key=value without a section"s, "[S\nk=v"s,
                                    "\x01\x02\xFF[S]\0k=v"s, "[S]\r\r\n=v\r\n k \t=\t v \r\n"s}) {
        const IniDocument doc = IniDocument::parse(text);
        EXPECT_EQ(IniDocument::parse(doc.text()).text(), doc.text());
    }
    const IniDocument spaced = IniDocument::parse("[S]\r\r\n=v\r\n k \t=\t v \r\n");
    EXPECT_EQ(spaced.read("s", "k"), "v");
    EXPECT_EQ(spaced.read("s", ""), "v");
    EXPECT_EQ(IniDocument::parse("key=value without a section").read("", "key"), std::nullopt);
}

}  // namespace
}  // namespace zorb
