// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniText.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

// Finds and changes values in INI text by byte offset, so that whatever is not edited can be
// copied through unchanged. Lookup and update share one line reader and one matching rule, hence a
// setting is changed on the very line it is read from: the first match. An update first scans for
// the lines and sections of its settings, then turns them into edits against the old text, and
// finally splices these in ascending order. Lines, names and found values are views into the
// caller's text, which must outlive them.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF"; // no text, kept as it is

// BrokenHeader is separate from Other because it still ends the section above it. Other takes the
// remaining unreadable lines, which are passed over and kept.
enum class TLineKind { Blank, Comment, Header, BrokenHeader, Key, Other };

// The offsets count from the start of the whole text, not of the line. For a text starting "a =
// 1\r\n", Begin is 0, End 5, Next 7, and the value spans 4 to 5.
struct TLine {
    size_t Begin = 0, End = 0; // the line without its line end
    size_t Next = 0;           // where the next line begins
    TLineKind Kind = TLineKind::Other;
    std::string_view Name; // of the section (a header) or of the key (a key line)
    size_t ValueBegin = 0, ValueEnd = 0;
    bool InSection = false;   // under a readable header
    std::string_view Section; // that header's name
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only and ignores the locale; other characters must match byte for byte.
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto byte = static_cast<unsigned char>(s[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        // These bounds apply to the second byte alone, where the lead byte may narrow them. E0 80
        // 80 is refused as overlong because E0 needs at least A0 next, and ED A0 80, a surrogate,
        // because ED allows at most 9F.
        unsigned char low = 0x80, high = 0xBF;
        if (byte >= 0xC2 && byte <= 0xDF)
            length = 2;
        else if (byte == 0xE0)
            length = 3, low = 0xA0;
        else if (byte == 0xED)
            length = 3, high = 0x9F;
        else if (byte >= 0xE1 && byte <= 0xEF)
            length = 3;
        else if (byte == 0xF0)
            length = 4, low = 0x90;
        else if (byte == 0xF4)
            length = 4, high = 0x8F;
        else if (byte >= 0xF1 && byte <= 0xF3)
            length = 4;
        else
            return false;
        // A sequence cut off by the end of the line is refused here, before the loop would read
        // past it.
        if (i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// Tab is the one control character allowed. A damaged line is not taken as a key, so its value is
// neither returned nor edited.
bool IsDamaged(std::string_view line) {
    return line.size() > MaxIniLine ||
           std::any_of(line.begin(), line.end(),
                       [](char c) {
                           const auto byte = static_cast<unsigned char>(c);
                           return (byte < 0x20 && byte != '\t') || byte == 0x7F;
                       }) ||
           !IsUtf8(line);
}

// The order of the tests matters: blank lines are let through before the damage check, and damage
// is checked before a line can count as a comment, header or key.
void Classify(std::string_view text, TLine& line) {
    const std::string_view raw = text.substr(line.Begin, line.End - line.Begin);
    const std::string_view trimmed = Trim(raw);
    if (trimmed.empty()) {
        line.Kind = TLineKind::Blank;
    } else if (IsDamaged(raw)) {
        // A damaged line that starts like a header must still end the section, or the keys below
        // it would be credited to the section before.
        line.Kind = trimmed.front() == '[' ? TLineKind::BrokenHeader : TLineKind::Other;
    } else if (trimmed.front() == ';' || trimmed.front() == '#') {
        line.Kind = TLineKind::Comment;
    } else if (trimmed.front() == '[') {
        const size_t close = trimmed.find(']');
        line.Kind = close == std::string_view::npos ? TLineKind::BrokenHeader : TLineKind::Header;
        // What follows the first closing bracket is ignored: "[ a ] x" opens section "a", and "[]"
        // opens one with an empty name.
        if (close != std::string_view::npos) line.Name = Trim(trimmed.substr(1, close - 1));
    } else if (const size_t equals = trimmed.find('=');
               equals != std::string_view::npos && !Trim(trimmed.substr(0, equals)).empty()) {
        line.Kind = TLineKind::Key;
        // The first equals sign splits the line, so "a=b=c" is key "a" with value "b=c". Comments
        // after a value are not recognised: "a=1 ; x" has the value "1 ; x".
        line.Name = Trim(trimmed.substr(0, equals));
        const std::string_view value = Trim(trimmed.substr(equals + 1));
        // A value that is not there yet goes right after the equals sign.
        const char* valueAt = value.empty() ? trimmed.data() + equals + 1 : value.data();
        // The subtraction works because each trimmed view still points into text. For "a =" at
        // offset 0 the empty value lies at 3, and a new "5" gives "a =5".
        line.ValueBegin = size_t(valueAt - text.data());
        line.ValueEnd = line.ValueBegin + value.size();
    } else {
        line.Kind = TLineKind::Other;
    }
}

// The lines of a text in order, each knowing the section it falls under.
class TLines {
  public:
    // Skipping the mark lets a header on the first line begin with its bracket; otherwise it would
    // not be recognised.
    explicit TLines(std::string_view text) : Text(text) {
        if (Text.starts_with(ByteOrderMark)) Position = ByteOrderMark.size();
    }

    // A line end closing the text does not produce an additional empty line. The header state
    // carries over from call to call, so lines must be taken in order from the start.
    bool Next(TLine& line) {
        if (Position >= Text.size()) return false;
        line = TLine{};
        line.Begin = Position;
        const size_t newline = Text.find('\n', Position);
        line.Next = newline == std::string_view::npos ? Text.size() : newline + 1;
        line.End = newline == std::string_view::npos ? Text.size() : newline;
        // The carriage return is left out of the line but stays between End and Next, so an edit
        // of the line preserves it.
        if (line.End > line.Begin && Text[line.End - 1] == '\r') --line.End;
        Position = line.Next;
        Classify(Text, line);
        if (line.Kind == TLineKind::Header) {
            InSection = true;
            Section = line.Name;
        } else if (line.Kind == TLineKind::BrokenHeader) {
            // Section keeps the old name here, which is why a line's InSection must be tested
            // before its Section is used.
            InSection = false;
        }
        line.InSection = InSection;
        line.Section = Section;
        return true;
    }

  private:
    std::string_view Text;
    size_t Position = 0;
    bool InSection = false;
    std::string_view Section;
};

// Keys above the first header or below a broken one belong to no section, not even to one with an
// empty name.
bool IsKeyOf(const TLine& line, std::string_view section, std::string_view key) {
    return line.Kind == TLineKind::Key && line.InSection && SameName(line.Section, section) &&
           SameName(line.Name, key);
}

// The first line end decides for the whole text: "a\r\nb\n" gives "\r\n". A text without one gets
// "\n".
std::string_view LineEnd(std::string_view text) {
    const size_t newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n"
                                                                                         : "\n";
}

// Replaces Length bytes at offset At of the old text with Insert; a Length of 0 is a pure
// insertion.
struct TEdit {
    size_t At, Length;
    std::string Insert;
};

// Where each section's missing keys go: after the last key line of the section's first block.
struct TSectionPlace {
    std::string_view Name;
    // Open holds while the scan is inside the first block; Seen stays set afterwards, so a later
    // block of the same name does not move the insertion point.
    bool Seen = false, Open = false;
    size_t InsertAt = 0;
};

// Where the settings stand in a text: the line of each that counts, if any, and the places of
// their sections.
struct TScan {
    std::vector<std::optional<TLine>> Found;
    std::vector<TSectionPlace> Places;
};

// Found has one entry per setting, at the same index. Places has one per distinct section in order
// of first mention, which is also the order in which new sections are written.
TScan Scan(std::string_view text, std::span<const TIniSetting> settings) {
    TScan scan;
    scan.Found.resize(settings.size());
    for (const TIniSetting& setting : settings)
        if (std::none_of(scan.Places.begin(), scan.Places.end(),
                         [&](const TSectionPlace& p) { return SameName(p.Name, setting.Section); }))
            scan.Places.push_back({setting.Section});

    TLines lines(text);
    for (TLine line; lines.Next(line);) {
        if (line.Kind == TLineKind::Header || line.Kind == TLineKind::BrokenHeader)
            for (TSectionPlace& place : scan.Places) place.Open = false;
        for (TSectionPlace& place : scan.Places) {
            if (line.Kind == TLineKind::Header && !place.Seen && SameName(line.Name, place.Name))
                place.Seen = place.Open = true;
            // The header counts too, so a section without keys gets its first one right below it.
            // In "[a]\nx=1\n\n[b]\n" the place for [a] moves from 4 to 8, and a new key lands
            // before the blank line.
            if (place.Open && (line.Kind == TLineKind::Header || line.Kind == TLineKind::Key))
                place.InsertAt = line.Next;
        }
        // The first matching line wins, even in a later block of the section, just as in
        // FindIniValues.
        for (size_t i = 0; i < settings.size(); ++i)
            if (!scan.Found[i] && IsKeyOf(line, settings[i].Section, settings[i].Key))
                scan.Found[i] = line;
    }
    return scan;
}

// The new value in place of the old one. A line that would grow past what the reader takes is
// written anew as the key and its value: only blanks go.
void EditValues(std::string_view text, std::span<const TIniSetting> settings, const TScan& scan,
                std::vector<TEdit>& edits, TIniUpdate& update) {
    for (size_t i = 0; i < settings.size(); ++i) {
        if (!scan.Found[i]) continue;
        const TLine& line = *scan.Found[i];
        const std::string_view old = text.substr(line.ValueBegin, line.ValueEnd - line.ValueBegin);
        const std::string_view value = settings[i].Value;
        // Texts are compared, not numbers: an old "0x10" is rewritten when the new value is "16".
        if (old == value) continue;
        // Filling in an empty value or replacing a number loses nothing worth a copy; replacing "5
        // ; loud" does.
        if (!old.empty() && !ParseIniNumber(old)) update.LosesText = true;
        if (line.End - line.Begin - old.size() + value.size() <= MaxIniLine)
            edits.push_back({line.ValueBegin, old.size(), std::string(value)});
        else
            edits.push_back({line.Begin, line.End - line.Begin,
                             std::string(line.Name).append("=").append(value)});
    }
}

// The missing keys after the last key line of their section, and the missing sections at the
// end, each in the text's own line end.
void AddMissing(std::string_view text, std::span<const TIniSetting> settings, const TScan& scan,
                std::vector<TEdit>& edits) {
    const std::string_view lineEnd = LineEnd(text);
    // An insertion after a last line without its line end gives that line one, once.
    const std::string_view body =
        text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    // A text holding nothing but the byte order mark counts as empty, so no line end is put after
    // the mark.
    bool endOpen = !body.empty() && body.back() != '\n';
    // Clearing endOpen makes the first insertion at the end supply the line end and later ones
    // not. With "[a]\nx=1" and y=2 missing in [a] and z=3 in [b], the edits at 7 are "\ny=2\n" and
    // then "[b]\nz=3\n".
    const auto startsLine = [&](size_t at) {
        if (at < text.size() || !endOpen) return std::string();
        endOpen = false;
        // A last line ending in a carriage return lacks only the line feed.
        return std::string(text.back() == '\r' ? "\n" : lineEnd);
    };
    std::string newSections;
    for (const TSectionPlace& place : scan.Places) {
        std::string missing;
        for (size_t i = 0; i < settings.size(); ++i)
            if (!scan.Found[i] && SameName(settings[i].Section, place.Name))
                missing.append(settings[i].Key)
                    .append("=")
                    .append(settings[i].Value)
                    .append(lineEnd);
        if (missing.empty()) continue;
        if (place.Seen)
            edits.push_back({place.InsertAt, 0, startsLine(place.InsertAt) + missing});
        else
            newSections.append("[").append(place.Name).append("]").append(lineEnd).append(missing);
    }
    // New sections are pushed after the loop, so they follow keys that an existing last section
    // gains at the same offset.
    if (!newSections.empty())
        edits.push_back({text.size(), 0, startsLine(text.size()) + newSections});
}

} // namespace

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) {
    const TIniKey keys[] = {{section, key}};
    // The result points into text, not into the local key array, so it stays valid after the
    // return.
    return FindIniValues(text, keys)[0];
}

// An empty optional means no such key, while a key with nothing after its equals sign gives an
// empty view. The walk stops once each key has its value.
std::vector<std::optional<std::string_view>> FindIniValues(std::string_view text,
                                                           std::span<const TIniKey> keys) {
    std::vector<std::optional<std::string_view>> values(keys.size());
    size_t left = keys.size();
    TLines lines(text);
    for (TLine line; left > 0 && lines.Next(line);) {
        if (line.Kind != TLineKind::Key) continue;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (values[i] || !IsKeyOf(line, keys[i].Section, keys[i].Key)) continue;
            values[i] = text.substr(line.ValueBegin, line.ValueEnd - line.ValueBegin);
            --left;
        }
    }
    return values;
}

// Expects a trimmed value. A sign and a hexadecimal prefix do not combine: "0x1F" is 31, "-0x10"
// and a bare "0x" are no numbers, and "010" is decimal 10.
std::optional<long long> ParseIniNumber(std::string_view value) {
    constexpr long long Cap = 1'000'000; // far past 16 bits, far from overflow
    int base = 10;
    bool negative = false;
    if (value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        base = 16;
        value.remove_prefix(2);
    } else if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
        negative = value[0] == '-';
        value.remove_prefix(1);
    }
    if (value.empty()) return std::nullopt;
    long long number = 0;
    for (const char c : value) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Capping at each digit keeps the product within 16,000,015 however long the value is. The
        // loop still checks the remaining characters, so "99999999x" is rejected.
        number = std::min(Cap, number * base + digit);
    }
    return negative ? -number : number;
}

// "40000" gives 32767, and "-99999999", capped to -1000000 by the parser, gives -32768.
int16_t IniInteger(std::optional<std::string_view> value, int16_t fallback) {
    const std::optional<long long> number = value ? ParseIniNumber(*value) : std::nullopt;
    if (!number) return fallback;
    return static_cast<int16_t>(std::clamp<long long>(*number, INT16_MIN, INT16_MAX));
}

TIniUpdate UpdateIniText(std::string_view text, std::span<const TIniSetting> settings) {
    const TScan scan = Scan(text, settings);
    TIniUpdate update;
    std::vector<TEdit> edits;
    // Values first: a value at the very end of the text comes before the lines added there.
    EditValues(text, settings, scan, edits, update);
    AddMissing(text, settings, scan, edits);
    // The sort must be stable: edits at the same offset have to stay in the order they were
    // pushed.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const TEdit& a, const TEdit& b) { return a.At < b.At; });
    size_t copied = 0;
    for (const TEdit& edit : edits) {
        // Copies the untouched stretch before the edit, then the new text. Changing 1 to 25 in
        // "[a]\nx=1\n" copies 6 bytes, adds "25" and goes on from 7. Edits must not overlap, or
        // the unsigned length would wrap.
        update.Text.append(text, copied, edit.At - copied).append(edit.Insert);
        copied = edit.At + edit.Length;
    }
    // Without edits this copies the whole text, giving the equality by which TIniFile::UpdateFile
    // skips a needless write.
    update.Text.append(text, copied);
    return update;
}

} // namespace Platform
