/*
 * Keeps an INI text as sections of raw lines, with indexes from folded names to line positions
 * laid over them. Parsing splits the text and indexes it; reading looks up a section, then a key,
 * and takes the value out of the stored line at that moment. Writing changes or inserts a single
 * line and must keep the positions in step, because they are plain numbers into the vectors. Lines
 * that nobody writes are never rebuilt, so joining the lines again gives them back unchanged.
 */
#include "save/Ini.h"

#include <cstdint>

namespace zorb::save {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The name of a section line "[name]", or nothing for another line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    // What follows the first closing bracket is ignored for the name, so " [ Main ] x" names
    // "Main"; the header keeps the full line.
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trimmed(line.substr(1, close - 1));
}

// The key of a key line "key=value", or nothing for another line.
std::optional<std::string_view> keyOf(std::string_view line) {
    const std::string_view bare = trimmed(line);
    // The test is on the trimmed line, so an indented semicolon makes a comment too, even if an
    // equals sign follows.
    if (bare.empty() || bare.front() == ';') {
        return std::nullopt;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return trimmed(line.substr(0, equals));
}

// The value of a key line as read gives it.
std::string_view valueOf(const std::string& line) {
    // The line must hold an equals sign, which is so for the lines that index or write has
    // recorded. The result points into the line and lasts only as long as that line is unchanged.
    std::string_view value = trimmed(std::string_view(line).substr(line.find('=') + 1));
    // Blanks go first and quotation marks second, so blanks inside the marks survive. A lone mark
    // is too short to be a pair and stays.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// Works on UTF-8 bytes. Each folded letter keeps its length in bytes, so the reserved size is
// exact, and characters outside the handled letters are copied as they are.
std::string IniDocument::fold(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(name[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + ('a' - 'A'));
        } else if (c == 0xD0 && i + 1 < name.size()) {
            // А .. П (D0 90 .. D0 9F) -> а .. п (D0 B0 .. D0 BF); Р .. Я (D0 A0 .. D0 AF) -> р .. я (D1 80
            // ..); Ё (D0 81) -> ё (D1 91).
            const auto next = static_cast<std::uint8_t>(name[i + 1]);
            // The capitals are split over two ranges because the small letters change their lead
            // byte halfway: П, D0 9F, becomes D0 BF, but Р, D0 A0, becomes D1 80.
            if (next >= 0x90 && next <= 0x9F) {
                out += static_cast<char>(0xD0);
                out += static_cast<char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {
                out += static_cast<char>(0xD1);
                out += static_cast<char>(next - 0x20);
            } else if (next == 0x81) {
                out += static_cast<char>(0xD1);
                out += static_cast<char>(0x91);
            } else {
                out += static_cast<char>(c);
                out += static_cast<char>(next);
            }
            // Every branch above has used the second byte as well, so it must not be looked at
            // again as a character of its own.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void IniDocument::index(Section& section) {
    section.keys.clear();
    section.end = 0;
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
        if (const auto key = keyOf(section.lines[i]); key) {
            // emplace leaves an existing entry alone, so of two lines with the same key the first
            // one is found.
            section.keys.emplace(fold(*key), i);
            // Blank lines and comments after the last key stay below a new one. A section without
            // keys keeps 0, which puts a new key right under the header.
            section.end = i + 1;
        }
    }
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    doc.sections_.emplace_back();  // the lines before the first section
    // One CR LF anywhere makes the whole text CR LF on output, and so does a text without a line
    // break.
    if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos) {
        doc.newline_.assign(1, '\n');
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (const auto name = sectionName(line); name) {
            Section section;
            section.header = std::string(line);
            // The size before the push is the new section's position. A repeated name keeps
            // pointing to its first section; the later one is still stored and written out, but
            // lookups do not reach it.
            doc.sectionIndex_.emplace(fold(*name), doc.sections_.size());
            doc.sections_.push_back(std::move(section));
        } else {
            doc.sections_.back().lines.emplace_back(line);
        }
    }
    // The lines before the first header are left out: they have no name in the section index, so
    // their keys could not be looked up.
    for (std::size_t i = 1; i < doc.sections_.size(); ++i) {
        index(doc.sections_[i]);
    }
    return doc;
}

std::string IniDocument::text() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!section.header.empty()) {
            out += section.header;
            out += newline_;
        }
        for (const std::string& line : section.lines) {
            out += line;
            out += newline_;
        }
    }
    return out;
}

const IniDocument::Section* IniDocument::find(std::string_view section) const {
    const auto found = sectionIndex_.find(fold(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniDocument::Section* IniDocument::find(std::string_view section) {
    return const_cast<Section*>(static_cast<const IniDocument*>(this)->find(section));
}

std::optional<std::string> IniDocument::read(std::string_view sectionName, std::string_view key) const {
    const Section* section = find(sectionName);
    if (section == nullptr) {
        return std::nullopt;
    }
    const auto found = section->keys.find(fold(key));
    if (found == section->keys.end()) {
        return std::nullopt;
    }
    return std::string(valueOf(section->lines[found->second]));
}

void IniDocument::forEachKey(
    const std::function<void(const std::string& section, const std::string& key, std::string_view value)>& take)
    const {
    // The index holds the first section of each name, and a section's index the first line of each key.
    for (const auto& [sectionName, at] : sectionIndex_) {
        const Section& section = sections_[at];
        for (const auto& [key, line] : section.keys) {
            take(sectionName, key, valueOf(section.lines[line]));
        }
    }
}

void IniDocument::write(std::string_view sectionName, std::string_view key, std::string_view value) {
    Section* section = find(sectionName);
    if (section == nullptr) {
        // A new section stands apart from the one before it by an empty line.
        Section& last = sections_.back();
        // An empty document gets no blank line at its top, and a section already ending in a blank
        // line gets no second one.
        if (sections_.size() > 1 || !last.lines.empty()) {
            if (last.lines.empty() || !trimmed(last.lines.back()).empty()) {
                // This must come before the push below, which may move the sections and leave the
                // reference dangling.
                last.lines.emplace_back();
            }
        }
        Section made;
        made.header.reserve(sectionName.size() + 2);
        made.header.append(1, '[').append(sectionName).append(1, ']');
        sectionIndex_.emplace(fold(sectionName), sections_.size());
        sections_.push_back(std::move(made));
        section = &sections_.back();
    }
    std::string line = std::string(key) + "=" + std::string(value);
    const std::string folded = fold(key);
    if (const auto found = section->keys.find(folded); found != section->keys.end()) {
        // The whole line is replaced, so the key takes the caller's spelling and any old quotation
        // marks or indentation go.
        section->lines[found->second] = std::move(line);
        return;
    }
    // For the lines "a=1", "" and "; note" the end is 1, so writing b=2 puts it between "a=1" and
    // the blank line, and the end becomes 2.
    const std::size_t at = section->end;
    section->lines.insert(section->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    if (at + 1 < section->lines.size()) {
        for (auto& [name, position] : section->keys) {
            if (position >= at) {
                ++position;
            }
        }
    }
    section->keys.emplace(folded, at);
    section->end = at + 1;
}

}  // namespace zorb::save
