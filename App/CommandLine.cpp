/*
 * Turns typed lines into words and numbers and finds the nearest match for a mistyped name,
 * keeping no state between calls. Split cuts a line into words; Join puts a run of them back
 * together, and ParseNumber reads one as a number. Closest compares through Lower and Distance in
 * lower case but returns the candidate in its own spelling.
 */
#include "App/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace App {

// `any` records that a word has begun, even an empty one, so `""` yields an empty word while a run
// of blanks yields none. Quotes may open in mid-word: `a"b c"d` is the single word `ab cd`.
std::vector<std::string> CommandLine::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (quoted) {
            if (ch == '"')
                quoted = false;
            else
                cur += ch;
            // Inside quotes, blanks and '#' are plain text. Nothing escapes a quote, and an
            // unclosed one runs to the end of the line with its word kept.
            continue;
        }
        if (ch == '#') break;
        if (ch == '"') {
            quoted = any = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(ch))) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
            continue;
        }
        cur += ch;
        any = true;
    }
    if (any) words.push_back(cur);
    return words;
}

std::string CommandLine::Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < words.size() && i < to; ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

std::optional<float> CommandLine::ParseNumber(const std::string& word) {
    // Decimal only: no hexadecimal, no "inf" or "nan", no blanks; a leading '+' or '-' is fine.
    const char* first = word.data();
    const char* last = word.data() + word.size();
    const bool plus = first != last && *first == '+';
    if (plus) ++first;
    // from_chars takes no leading '+', so it was skipped above, and "+-5" must be turned away
    // here. "-inf" passes this test and is stopped by the isfinite check.
    if (first == last || (plus && *first == '-') || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' || *first == '.'))
        return std::nullopt;
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // `end` short of `last` means trailing text, as in "5x"; `ec` catches a lone "-" and values
    // too large for a float.
    if (ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string CommandLine::Lower(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

namespace {

// Edits between `a` and `b`: a letter added, dropped or changed, or two neighbours swapped, each one.
size_t Distance(const std::string& a, const std::string& b) {
    // Three rows of the table: two back for a swap.
    std::vector<size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) last[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Swapped neighbours cost one edit instead of two: "doro" to "door" is 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], before[j - 2] + 1);
        }
        // Rotates the rows: `last` becomes the row just filled, `before` the one above it, and
        // `row` the oldest, free to be overwritten.
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

}  // namespace

std::string CommandLine::Closest(const std::string& word, const std::vector<std::string>& candidates) {
    // A short word is a few edits away from every short name: no guess for it.
    if (word.size() < 3) return {};
    const size_t limit = word.size() < 6 ? 1 : word.size() / 3;
    const std::string lower = Lower(word);
    std::string best;
    size_t bestDistance = std::numeric_limits<size_t>::max();
    for (const std::string& candidate : candidates) {
        const size_t d = Distance(lower, Lower(candidate));
        // "lantren" has 7 letters, so its limit is 2, and "Lantern" matches at distance 1.
        if (d <= limit && d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace App
