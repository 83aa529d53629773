#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// An INI text as the desktop's profile functions read and write it: sections and keys are found whatever
// their letter case, a written key replaces its value in place or comes at the end of its section, a new
// section comes at the end of the text, and every line the game does not write stays as it was.
namespace zorb::save {

class IniDocument {
public:
    // The text in UTF-8; any text will do: lines that are neither a section nor a key are kept and ignored.
    static IniDocument parse(std::string_view text);

    // The whole text, each line ended as the text read was (CR LF for a new one).
    std::string text() const;

    // The value of a key as the profile functions give it: blanks around it taken off, and one pair of
    // quotation marks around the whole value too. Empty when the section or the key is missing.
    std::optional<std::string> read(std::string_view section, std::string_view key) const;
    // Every key that read finds, once each, in no particular order: its section's name and its own, both
    // folded, and the value read gives.
    void forEachKey(
        const std::function<void(const std::string& section, const std::string& key, std::string_view value)>&
            take) const;
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The same name as the profile functions compare them: Latin and Cyrillic letters in one case.
    static std::string fold(std::string_view name);

private:
    struct Section {
        std::string header;  // the section's line, empty for the lines before the first section
        std::vector<std::string> lines;
        std::unordered_map<std::string, std::size_t> keys;  // folded key -> its line; the first one counts
        std::size_t end = 0;  // after the last key line: where a new key goes
    };

    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;
    static void index(Section& section);

    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> the first such section
    std::string newline_ = "\r\n";
};

}  // namespace zorb::save
