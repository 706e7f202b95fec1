// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The text of an INI file, read and changed line by line, apart from any file.
//
// A line is a section header ("[Name]"), a key line ("Key=Value"), a comment (";" or "#"), a
// blank line, or something else. Blanks (spaces, tabs) around a line, a name or a value do not
// count; names compare without regard to ASCII case. A line with a control byte, invalid UTF-8
// or more than MaxIniLine bytes is damaged: the reader skips it. A header without its closing
// bracket (or a damaged header) opens no section: the lines under it belong to none. Of the
// lines of one key under the headers of its section, the first counts, wherever the section's
// header appears again.

inline constexpr size_t MaxIniLine = 4096;

// The value of a key with the blanks around it removed, or nothing when no line holds the key.
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

// The values of several keys, read in one pass.
struct TIniKey {
    std::string_view Section, Key;
};
std::vector<std::optional<std::string_view>> FindIniValues(std::string_view text,
                                                           std::span<const TIniKey> keys);

// A value read as an integer: decimal with an optional sign, or hexadecimal after "0x" or "0X";
// anything else is no number.
std::optional<long long> ParseIniNumber(std::string_view value);

// A missing value or one that is no number gives the fallback; a number past the signed 16-bit
// range gives the nearer end of it.
int16_t IniInteger(std::optional<std::string_view> value, int16_t fallback);

struct TIniSetting {
    std::string_view Section, Key, Value;
};

struct TIniUpdate {
    std::string Text;
    bool LosesText = false; // an old value that was no number gave way to a new one
};

// The text with every setting's value put in place of the value of the key's line that counts;
// a missing key goes after the last key line (or the header) of the first block of its section,
// a missing section at the end of the text, in the order given and with the text's own line end.
// A key line that the new value would make longer than MaxIniLine is written anew as its key and
// value, so that no update makes a line the reader skips. Every other byte stays as it was.
TIniUpdate UpdateIniText(std::string_view text, std::span<const TIniSetting> settings);

} // namespace Platform
