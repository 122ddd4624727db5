/*
 * Duplicates a dialog script in two steps: the records of a list are copied first, then the lines
 * or choices inside them.
 */
#include "Scripts/Dialog/Script.h"

namespace {

template <class T>
std::vector<std::shared_ptr<T>> CopiedEach(const std::vector<std::shared_ptr<T>>& from) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(from.size());
    // A null entry stays null, so positions in the list do not shift.
    for (const auto& item : from) out.push_back(item ? std::make_shared<T>(*item) : nullptr);
    return out;
}

}  // namespace

Script Script::Copy() const {
    Script out;
    out.dialogs = CopiedEach(dialogs);
    // Until this step the copied dialogs still point at the original's lines.
    for (auto& dialog : out.dialogs)
        if (dialog) dialog->lines = CopiedEach(dialog->lines);
    out.shouts = CopiedEach(shouts);
    for (auto& shout : out.shouts)
        if (shout) shout->lines = CopiedEach(shout->lines);
    out.optionDialogs = CopiedEach(optionDialogs);
    for (auto& menu : out.optionDialogs)
        if (menu) menu->optionLines = CopiedEach(menu->optionLines);
    return out;
}
