#pragma once

// Names of keys on the makers' data server that the game uses.
class RedisKeys {
public:
    static constexpr const char* UsersEmailPending = "UsersEmailPending";
    static constexpr const char* UsersEmailConfirmed = "UsersEmailConfirmed";
    static constexpr const char* QueryNames = "names";
};
