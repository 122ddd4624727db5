#pragma once

namespace App {

class CommandInterpreter;

// The network in the command language: "online [SECONDS]" lets real time pass, frame by frame,
// until the client library is signed on and has no request in flight and nothing queued (or
// SECONDS of real time have gone, 10 by default), then settles the game. Without a client it
// does nothing. Replies come from a real server, so frames alone never bring them.
class OnlineCommands {
public:
    static void Register(CommandInterpreter& interpreter);
};

}  // namespace App
