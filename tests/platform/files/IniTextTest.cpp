// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using Platform::TIniSetting;

namespace {

// Pads values to bring a line to an exact length around the reader's limit.
std::string Blanks(size_t n) {
    return std::string(n, ' ');
}

// The order matters: missing keys and missing sections are added in the order of this table.
const TIniSetting Settings[] = {{"Options", "Computer Mode", "0"},
                                {"Options", "Speed", "1900"},
                                {"Wins", "Blue", "7"},
                                {"Wins", "Red", "8"}};

} // namespace

// The update apart from any file: what it makes of a text, and whether it drops text of the
// old one, which is what decides on a copy of the old file.
TEST(IniTextTest, UpdatesInPlaceAndTellsWhatIsLost) {
    struct Case {
        const char* name;
        std::string text;
        std::string updated;
        // Set when text other than a number is overwritten, such as "2 ; two". A number in any
        // spelling, or an empty value, can be replaced without loss.
        bool losesText;
    };
    // What an empty text becomes, with sections and keys in the order of Settings. The case with
    // only a byte order mark expects the same text after the mark.
    const std::string stored = "[Options]\nComputer Mode=0\nSpeed=1900\n[Wins]\nBlue=7\nRed=8\n";
    // Present keys keep their place and spelling. A missing key goes after what its section
    // already holds, a missing section at the end, and new lines end in CRLF where the text does.
    // For the padded values, "Speed=" with 4086 blanks and "1900" makes 6 + 4086 + 4 = 4096
    // characters and is kept; one blank more makes 4097, so the line is written anew without
    // padding.
    const Case cases[] = {
        {"an empty text gets both sections", "", stored, false},
        {"names in any case", "[OPTIONS]\ncomputer mode=1\nSPEED=1450\n[wins]\nblue=2\nRed=3\n",
         "[OPTIONS]\ncomputer mode=0\nSPEED=1900\n[wins]\nblue=7\nRed=8\n", false},
        {"numbers in other spellings are no loss",
         "[Options]\nComputer Mode=5\nSpeed=0x200\n[Wins]\nBlue=99999\nRed=+8\n",
         "[Options]\nComputer Mode=0\nSpeed=1900\n[Wins]\nBlue=7\nRed=8\n", false},
        {"an empty value is no loss", "[Options]\nComputer Mode=\nSpeed=  \n",
         "[Options]\nComputer Mode=0\nSpeed=1900  \n[Wins]\nBlue=7\nRed=8\n", false},
        {"a value that is no number is lost", "[Wins]\nBlue=2 ; two\n",
         "[Wins]\nBlue=7\nRed=8\n[Options]\nComputer Mode=0\nSpeed=1900\n", true},
        {"keys before any header belong to no section", "Speed=5\n[Wins]\n",
         "Speed=5\n[Wins]\nBlue=7\nRed=8\n[Options]\nComputer Mode=0\nSpeed=1900\n", false},
        {"a last line ending in a carriage return", "[Wins]\r\nBlue=2\r",
         "[Wins]\r\nBlue=7\r\nRed=8\r\n[Options]\r\nComputer Mode=0\r\nSpeed=1900\r\n", false},
        {"a byte order mark alone", "\xEF\xBB\xBF", "\xEF\xBB\xBF" + stored, false},
        // Lines the reader takes, at its limit: a value that would carry one past it is
        // written anew as key and value.
        {"a padded value that still fits", "[Options]\nSpeed=" + Blanks(4086) + "900\n",
         "[Options]\nSpeed=" + Blanks(4086) + "1900\nComputer Mode=0\n[Wins]\nBlue=7\nRed=8\n",
         false},
        {"a padded value that would no longer fit", "[Options]\nSpeed=" + Blanks(4087) + "900\n",
         "[Options]\nSpeed=1900\nComputer Mode=0\n[Wins]\nBlue=7\nRed=8\n", false},
        {"an empty value with blanks after it, CRLF", "[Wins]\r\n Red = " + Blanks(4089) + "\r\n",
         "[Wins]\r\nRed=8\r\nBlue=7\r\n[Options]\r\nComputer Mode=0\r\nSpeed=1900\r\n", false},
        {"a long value that is no number", "[Wins]\nBlue=" + std::string(4091, 'x') + "\n",
         "[Wins]\nBlue=7\nRed=8\n[Options]\nComputer Mode=0\nSpeed=1900\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Platform::TIniUpdate update = Platform::UpdateIniText(c.text, Settings);
        EXPECT_EQ(update.Text, c.updated);
        EXPECT_EQ(update.LosesText, c.losesText);
        for (size_t begin = 0; begin < update.Text.size();) {
            // A last line without a line feed makes find() return npos, which min() turns into the
            // end of the text; begin then passes the size and the loop ends.
            const size_t end = std::min(update.Text.find('\n', begin), update.Text.size());
            // The length leaves out the line feed but still counts a carriage return before it,
            // which the one extra character has room for.
            EXPECT_LE(end - begin, Platform::MaxIniLine + 1) << "a line the reader skips";
            begin = end + 1;
        }
        // Updating the result with the same settings has to change nothing, or each save would
        // alter the file further.
        const Platform::TIniUpdate again = Platform::UpdateIniText(update.Text, Settings);
        EXPECT_EQ(again.Text, update.Text) << "not a fixed point";
        EXPECT_FALSE(again.LosesText);
    }
}

TEST(IniTextTest, ReadsNumbersByTheRulesOfTheFile) {
    struct Case {
        const char* value; // nullptr: no such key
        int16_t read;
    };
    // The whole value has to be a number, or the default -1 comes back. Hexadecimal takes no minus
    // sign, so "-0x5" gives the default. Numbers beyond 16 bits stop at the nearest limit: 0x10000
    // is 65536 and reads as 32767.
    const Case cases[] = {{nullptr, -1},      {"", -1},
                          {"12", 12},         {"-12", -12},
                          {"+7", 7},          {"0x1F4", 500},
                          {"0XaB", 171},      {"0x", -1},
                          {"-0x5", -1},       {"12 ; note", -1},
                          {"1e3", -1},        {"40000", 32767},
                          {"-40000", -32768}, {"99999999999999999999999", 32767},
                          {"0x10000", 32767}};
    for (const Case& c : cases) {
        // A string_view cannot be built from a null pointer, so a missing key is passed as
        // nullopt, apart from the empty value "".
        const std::optional<std::string_view> value =
            c.value ? std::optional<std::string_view>(c.value) : std::nullopt;
        EXPECT_EQ(Platform::IniInteger(value, -1), c.read) << (c.value ? c.value : "no key");
    }
}
