/*
 * Finds what in a configuration text the displays will not use. The text is parsed into entries
 * and compared with the reads the loaders made of it. A present but unread key in a read section
 * starts an exploration: readsOf is asked for the reads of variants with switch keys set to other
 * values, to learn which settings would read that key. Findings cover skipped lines, repeated keys
 * and sections, cut values, unread keys with a likely intended name or the settings that read
 * them, and values the reader flagged. They come back sorted by line, with adjacent duplicates
 * removed.
 */
#include "zentra/config/config_check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "platform/win32/profile_reader.h"
#include "zentra/config/config_reader.h"

namespace zentra {
namespace {

// Lowers ASCII letters only and keeps other bytes, so names compare without case only in ASCII.
std::string folded(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

std::string trimmed(const std::string& name) {
    // "  Key \r" gives "Key"; a name made only of blanks gives an empty string.
    const size_t from = name.find_first_not_of(" \t\r");
    if (from == std::string::npos) return std::string();
    return name.substr(from, name.find_last_not_of(" \t\r") - from + 1);
}

using KeyId = std::pair<std::string, std::string>;  // folded section and key

KeyId idOf(const std::string& section, const std::string& key) {
    return {folded(trimmed(section)), folded(trimmed(key))};
}

// One key set to one value.
struct Setting {
    std::string section;
    std::string key;
    std::string value;
};

// A key whose value decides what else is read, with the values to try.
struct Switch {
    std::string section;
    std::string key;
    std::string current;  // folded; empty when the key is missing
    std::vector<std::string> values;
};

// "A, B, C" gives A, B and C, and an empty string gives no names; the separator must be exactly a
// comma and a space.
std::vector<std::string> splitNames(const std::string& accepted) {
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos < accepted.size()) {
        const size_t comma = accepted.find(", ", pos);
        names.push_back(accepted.substr(pos, comma == std::string::npos ? comma : comma - pos));
        if (comma == std::string::npos) break;
        pos = comma + 2;
    }
    return names;
}

// Each key becomes a switch once, at its first Named or Bool read.
std::vector<Switch> switchesIn(const std::vector<ConfigRead>& reads) {
    std::vector<Switch> switches;
    std::set<KeyId> seen;
    for (const ConfigRead& read : reads) {
        if (read.kind != ReaderKind::Named && read.kind != ReaderKind::Bool) continue;
        if (!seen.insert(idOf(read.section, read.key)).second) continue;
        // current is folded so that comparing it with each value ignores case; a missing key has
        // no current value, so every value gets tried.
        Switch s{read.section, read.key, read.found ? folded(read.value) : "", {}};
        s.values = read.kind == ReaderKind::Bool ? std::vector<std::string>{"YES", "NO"}
                                                 : splitNames(read.accepted);
        switches.push_back(std::move(s));
    }
    return switches;
}

// The text with key set to value: a line right under the first header of
// the section, where it hides any later line of the key.
std::string withValue(const std::string& text, const Setting& setting) {
    const std::string line = setting.key + "=" + setting.value + "\n";
    const std::string section = folded(trimmed(setting.section));
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (pos < text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string content = trimmed(text.substr(pos, end - pos));
        if (!content.empty() && content[0] == '[' &&
            folded(trimmed(content.substr(1, content.find(']') - 1))) == section) {
            // A header on the last line with no newline gets one before the new line.
            if (end == text.size()) return text + "\n" + line;
            // Setting B to 2 in "[PFD]\nA=1\n" gives "[PFD]\nB=2\nA=1\n".
            return text.substr(0, end + 1) + line + text.substr(end + 1);
        }
        pos = end + 1;
    }
    // With no header for the section, a header and the line are appended, after a newline if the
    // text lacks a final one.
    const std::string head = text.empty() || text.back() == '\n' ? text : text + "\n";
    return head + "[" + setting.section + "]\n" + line;
}

// Keys read only under other settings, found by trying the values of every
// switch, then of the switches those reveal (a few levels, a bounded number
// of loader runs).
struct Exploration {
    // Each value tried is one readsOf call; past this count, run stops where it is.
    static constexpr int kMaxRuns = 2000;
    // A variant is queued for deeper trying only while it has fewer settings than this, so no
    // variant has more.
    static constexpr size_t kMaxDepth = 2;

    std::map<KeyId, std::vector<Setting>> firstWay;    // the fewest settings that read a key
    std::map<KeyId, std::vector<std::string>> values;  // one-setting ways: every value
    std::map<std::string, std::set<std::string>> keysBySection;  // every key read, as spelt

    // Stops once every target is read some way, after the switch at hand
    // has tried all its values.
    void run(const std::string& text, const std::vector<ConfigRead>& reads,
             const ConfigReadsOf& readsOf, const std::set<KeyId>& targets) {
        // Keys the text itself reads; only keys outside this set count as revealed.
        std::set<KeyId> base;
        for (const ConfigRead& read : reads) base.insert(idOf(read.section, read.key));
        // Each display reads its own section: switches of other sections
        // cannot reveal a target, and trying them costs loader runs.
        std::set<std::string> targetSections;
        for (const KeyId& id : targets) targetSections.insert(id.first);
        struct Pending {
            std::string text;
            std::vector<Setting> settings;
            std::vector<ConfigRead> reads;     // the variant's
            std::vector<ConfigRead> revealed;  // reads the base text does not have
        };
        // Switches whose values change what is read; a deeper level tries
        // them together with the ones a variant reveals.
        std::set<KeyId> gates;
        // The first item treats every base read as revealed, so the first level tries every switch
        // the text reads.
        std::deque<Pending> queue{{text, {}, reads, reads}};
        int runs = 0;
        while (!queue.empty()) {
            const Pending p = std::move(queue.front());
            queue.pop_front();
            std::vector<ConfigRead> candidates = p.revealed;
            for (const ConfigRead& read : p.reads) {
                // A switch that revealed something elsewhere is also tried under this variant, so
                // two switches can be combined.
                if (gates.count(idOf(read.section, read.key)) != 0) candidates.push_back(read);
            }
            for (const Switch& s : switchesIn(candidates)) {
                if (targetSections.count(folded(trimmed(s.section))) == 0) continue;
                const bool flipped = std::any_of(
                    p.settings.begin(), p.settings.end(),
                    [&](auto& x) { return idOf(x.section, x.key) == idOf(s.section, s.key); });
                // A key already set on this path is not set again.
                if (flipped) continue;
                for (const std::string& value : s.values) {
                    // The value the text already has is skipped, since it reads nothing new.
                    if (folded(value) == s.current) continue;
                    if (++runs > kMaxRuns) return;
                    std::vector<Setting> settings = p.settings;
                    settings.push_back({s.section, s.key, value});
                    const std::string variant = withValue(p.text, settings.back());
                    Pending next{variant, settings, readsOf(variant), {}};
                    for (const ConfigRead& read : next.reads) {
                        const KeyId id = idOf(read.section, read.key);
                        // Every key a variant reads, revealed or not, joins the spelling list used
                        // for suggestions.
                        keysBySection[id.first].insert(trimmed(read.key));
                        if (base.count(id) != 0) continue;
                        // emplace keeps the way stored first; the queue is breadth first, so
                        // later, longer ways never replace it.
                        const auto way = firstWay.emplace(id, settings).first;
                        // Values are gathered only when the stored way is this same switch alone:
                        // if MODE=A and MODE=B each reveal X, values[X] is {A, B}.
                        if (settings.size() == 1 && way->second.size() == 1 &&
                            folded(way->second[0].key) == folded(s.key)) {
                            auto& list = values[id];
                            if (std::find(list.begin(), list.end(), value) == list.end())
                                list.push_back(value);
                        }
                        next.revealed.push_back(read);
                    }
                    // A value that reveals nothing neither marks the switch as a gate nor queues a
                    // variant.
                    if (next.revealed.empty()) continue;
                    gates.insert(idOf(s.section, s.key));
                    if (settings.size() < kMaxDepth) queue.push_back(std::move(next));
                }
                if (std::all_of(targets.begin(), targets.end(),
                                [&](const KeyId& id) { return firstWay.count(id) != 0; })) {
                    return;
                }
            }
        }
    }
};

// "A, B or C"
std::string alternatives(const std::vector<std::string>& values) {
    // {"A"} gives "A", and {"A", "B"} gives "A or B".
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += i + 1 == values.size() ? " or " : ", ";
        out += values[i];
    }
    return out;
}

// Why a key that is present is not read under the text's own settings.
std::string readOnlyWhen(const std::vector<Setting>& way, const std::vector<std::string>& values,
                         const platform::win32::ProfileText& profile) {
    std::string out = "read only when ";
    for (size_t i = 0; i < way.size(); ++i) {
        if (i > 0) out += " and ";
        out += way[i].key + " is " +
               (way.size() == 1 && !values.empty() ? alternatives(values) : way[i].value);
    }
    // Only a one-setting way says where its switch is set.
    if (way.size() != 1) return out;
    const KeyId id = idOf(way[0].section, way[0].key);
    for (const auto& entry : profile.entries) {
        // The first unshadowed line of the switch is the one the reader uses.
        if (!entry.shadowed && idOf(entry.section, entry.key) == id) {
            return out + "; line " + std::to_string(entry.line) + " sets \"" + entry.value + "\"";
        }
    }
    return out + "; " + way[0].key + " is not set";
}

// The nearest name, when it is near enough to be a slip of the keyboard.
std::string nearest(const std::string& name, const std::set<std::string>& candidates) {
    // The allowance is a third of the name and at least 1, so a 9-character name accepts up to 3
    // edits; ties keep the first candidate in set order, and a candidate out of range gives an
    // empty string.
    const size_t limit = std::max<size_t>(1, name.size() / 3);
    std::string best;
    size_t bestDistance = limit + 1;
    for (const std::string& candidate : candidates) {
        const size_t d = nameDistance(name, candidate);
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// Counts each insertion, deletion, change or swap of two adjacent characters as one edit, ignoring
// ASCII case: "Hieght" and "height" are 1 apart.
size_t nameDistance(const std::string& a, const std::string& b) {
    const std::string x = folded(a), y = folded(b);
    // Rows i - 2, i - 1 and i of the table of distances between prefixes.
    std::vector<size_t> before(y.size() + 1), last(y.size() + 1), row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) last[j] = j;
    for (size_t i = 1; i <= x.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= y.size(); ++j) {
            const size_t change = x[i - 1] == y[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
        // After both swaps, last holds row i and before holds row i - 1; row's old contents are
        // overwritten on the next pass.
        before.swap(last);
        last.swap(row);
    }
    // An empty a gives the length of b, and the reverse.
    return last[y.size()];
}

std::vector<ConfigFinding> checkConfiguration(const std::string& text,
                                              const std::vector<ConfigRead>& reads,
                                              const ConfigReadsOf& readsOf) {
    const platform::win32::ProfileText profile = platform::win32::parseProfileText(text);
    std::vector<ConfigFinding> findings;
    for (const auto& problem : profile.problems) {
        // An empty section and key make formatFinding print only the line and the message.
        findings.push_back({problem.line, "", "", problem.text + ", the line is skipped"});
    }

    std::set<KeyId> readKeys;
    std::set<std::string> readSections;
    std::set<std::string> sectionNames;  // as the loaders spell them
    Exploration other;
    for (const ConfigRead& read : reads) {
        const KeyId id = idOf(read.section, read.key);
        readKeys.insert(id);
        readSections.insert(id.first);
        sectionNames.insert(trimmed(read.section));
        // The base reads' key spellings seed the suggestion list, and the exploration adds more.
        other.keysBySection[id.first].insert(trimmed(read.key));
    }
    // Other settings are tried only when a present key goes unread.
    if (readsOf) {
        std::set<KeyId> unread;
        for (const auto& e : profile.entries) {
            const KeyId id = idOf(e.section, e.key);
            // Only unshadowed keys in sections that some loader reads are explored; a key in an
            // unread section gets the section finding instead.
            if (!e.shadowed && readKeys.count(id) == 0 && readSections.count(id.first) != 0) {
                unread.insert(id);
            }
        }
        // With no readsOf or nothing unread, firstWay stays empty and unread keys fall through to
        // the plain "no display reads this key" finding.
        if (!unread.empty()) other.run(text, reads, readsOf, unread);
    }

    // The line each reachable key is read from, for the reads' findings.
    std::vector<const platform::win32::ProfileEntry*> reachable;
    for (const auto& entry : profile.entries) {
        const std::string section = folded(entry.section);
        const std::string key = folded(entry.key);
        // A shadowed entry is never reachable and is reported against the first unshadowed line of
        // its key; when there is none, the whole section was a repeat.
        if (entry.shadowed) {
            const auto first =
                std::find_if(profile.entries.begin(), profile.entries.end(), [&](const auto& e) {
                    return !e.shadowed && folded(e.section) == section && folded(e.key) == key;
                });
            findings.push_back(
                {entry.line, entry.section, entry.key,
                 first != profile.entries.end()
                     ? "repeats the key of line " + std::to_string(first->line) +
                           "; only the first is read"
                     : "in a repeated section; only the first [" + entry.section + "] is read"});
            continue;
        }
        reachable.push_back(&entry);
        // A value of kValueBufferSize characters or more keeps only its first kValueBufferSize -
        // 1; the entry is still checked further.
        if (entry.value.size() >= static_cast<size_t>(kValueBufferSize)) {
            findings.push_back({entry.line, entry.section, entry.key,
                                "value longer than " + std::to_string(kValueBufferSize - 1) +
                                    " characters is cut"});
        }
        if (readKeys.count({section, key}) != 0) continue;
        std::string message;
        // The order of cases is: an unread section, then a key read under other settings, then an
        // unknown key with a suggestion from the keys seen in that section.
        if (readSections.count(section) == 0) {
            message = "no display reads section [" + entry.section + "]";
            const std::string near = nearest(entry.section, sectionNames);
            if (!near.empty()) message += "; did you mean [" + near + "]?";
        } else if (const auto way = other.firstWay.find({section, key});
                   way != other.firstWay.end()) {
            message = readOnlyWhen(way->second, other.values[{section, key}], profile);
        } else {
            message = "no display reads this key";
            const std::string near = nearest(entry.key, other.keysBySection[section]);
            if (!near.empty()) message += "; did you mean " + near + "?";
        }
        findings.push_back({entry.line, entry.section, entry.key, message});
    }

    for (const ConfigRead& read : reads) {
        // Only reads that found a value and flagged it are reported, on the first reachable line
        // of the key.
        if (!read.found || read.problem.empty()) continue;
        const std::string section = folded(trimmed(read.section));
        const std::string key = folded(trimmed(read.key));
        for (const auto* entry : reachable) {
            if (folded(entry->section) == section && folded(entry->key) == key) {
                findings.push_back(
                    {entry->line, entry->section, entry->key,
                     "\"" + entry->value.substr(0, kValueBufferSize - 1) + "\": " + read.problem});
                break;
            }
        }
    }

    // stable_sort keeps findings of one line in the order they were made.
    std::stable_sort(
        findings.begin(), findings.end(),
        [](const ConfigFinding& a, const ConfigFinding& b) { return a.line < b.line; });
    // A key read twice with the same problem is reported once.
    findings.erase(std::unique(findings.begin(), findings.end(),
                               [](const ConfigFinding& a, const ConfigFinding& b) {
                                   // unique drops only neighbours equal in line and message, and
                                   // the sort makes them neighbours only where nothing else of
                                   // that line lies between.
                                   return std::tie(a.line, a.message) ==
                                          std::tie(b.line, b.message);
                               }),
                   findings.end());
    return findings;
}

std::string formatFinding(const ConfigFinding& finding) {
    std::string out = std::to_string(finding.line) + ": ";
    // Gives "12: [PFD] Mode: ..." with a key and "12: ..." without one.
    if (!finding.key.empty()) out += "[" + finding.section + "] " + finding.key + ": ";
    return out + finding.message;
}

}  // namespace zentra
