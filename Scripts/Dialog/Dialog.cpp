/*
 * Copies a dialog with its lines shared, and adds up the numbers in its comma-separated inputs
 * text.
 */
#include "Scripts/Dialog/Dialog.h"

#include <charconv>

#include "Engine/Debug.h"

std::shared_ptr<Dialog> Dialog::Clone() const { return std::make_shared<Dialog>(*this); }

// For example "3, +4,x" gives 3 + 4 = 7 and logs an error for "x". An empty piece, as after a
// trailing comma, is logged too.
int Dialog::GetTotalInputs() const {
    if (!inputs) return 0;
    int total = 0;
    size_t start = 0;
    while (true) {
        size_t end = inputs->find(',', start);
        std::string piece = inputs->substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t first = piece.find_first_not_of(" \t");
        size_t last = piece.find_last_not_of(" \t");
        piece = first == std::string::npos ? "" : piece.substr(first, last - first + 1);
        int number = 0;
        const char* begin = piece.data();
        const char* stop = begin + piece.size();
        // std::from_chars accepts a minus sign but no plus sign.
        if (!piece.empty() && *begin == '+') ++begin;
        auto [at, ec] = std::from_chars(begin, stop, number);
        // Checking that parsing reached the end rejects "12a", which would otherwise count as 12;
        // ec also catches numbers too large for int.
        if (piece.empty() || ec != std::errc() || at != stop)
            Engine::Debug::LogError("Dialog \"" + key.value_or("") + "\": input \"" + piece + "\" is no whole number");
        else
            total += number;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return total;
}
