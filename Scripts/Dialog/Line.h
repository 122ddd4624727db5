#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of a dialog, or one variant of a shout. A text field is empty (nullopt) unless the
// script gave its attribute.
class Line {
public:
    std::optional<std::string> actor;  // "You" is the player's character; none makes a control line
    std::optional<std::string> value;  // the text shown
    std::optional<std::string> time;   // whole seconds, used when forceTime is set and no voice plays
    std::optional<std::string> optionDialogKey;
    std::optional<std::string> trigger;  // "Object:Operation"
    bool forceTime = false;
    std::optional<std::string> close;  // "true" makes the line closeable
    std::optional<std::string> key;    // lets a caller drop this line when it starts the dialog
    std::optional<std::string> animate;
    std::optional<std::string> color;  // honoured only inside a dialog that has a colour
    std::vector<std::string> voices;   // clip names, one played at random
    // Format arguments for value ("{0}", "{1}", ...); the loader never sets them.
    std::optional<std::vector<std::string>> parameters;

    // Exactly "true": any other letter case is not closeable.
    bool IsCloseable() const;
};
