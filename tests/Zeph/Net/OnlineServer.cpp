/*
 * Builds and runs the server side of an online test: temporary folder, certificates, Redis, then
 * the Node program, in that order since each needs the ones before. Child processes are forked
 * with their output going to log files, and readiness is seen from a file appearing, the socket
 * for Redis and the port file for Node. The ports read from that file are kept and passed again on
 * a later start, so a killed server returns where clients expect it. Control commands go over a
 * short-lived loopback HTTP request.
 */
#include "tests/Zeph/Net/OnlineServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>


namespace ZephTest {

namespace {

// Runs a program with its output in `log`; the child's pid.
int Spawn(const std::vector<std::string>& argv, const std::string& log) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // A test that crashes takes its servers with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died between the fork and the prctl, the death signal would never come. The
    // changed parent pid reveals this, which is why it was noted before the fork.
    if (getppid() != parent) _exit(1);
    // Appending keeps the earlier output when the server is started again in the same folder.
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
    }
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when the program could not be run. _exit skips the exit handlers and stream
    // buffers copied from the test process, which must not run twice.
    _exit(127);
}

// Sends the signal and polls for up to 200 times 10 ms, about 2 seconds, before resorting to
// SIGKILL. waitpid also reaps the child, so no zombie stays. The pid is set to 0 through the
// reference, which makes a second call do nothing; the check matters because kill treats 0 and
// negative pids as groups of processes.
void Stop(int& pid, int signal) {
    if (pid <= 0) return;
    kill(pid, signal);
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    pid = 0;
}

bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

bool WaitFor(const std::function<bool()>& ready, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, in case the condition came true during the final sleep.
    return ready();
}

void Complain(const std::string& what) { std::fprintf(stderr, "online server: %s\n", what.c_str()); }

}  // namespace

OnlineServer::OnlineServer() : OnlineServer(Options{}) {}

OnlineServer::OnlineServer(Options options) : options_(options) {
    // The chain below stops at the first step that fails and prints one message. When it ends
    // before Start, port_ stays 0 and ok() reports false.
    dir_ = MakeTempDir();
    caFile_ = dir_ + "/testca.crt";
    if (dir_.empty())
        Complain("no temporary folder");
    else if (!MakeCertificates(dir_))
        Complain("openssl could not make the test certificates");
    else if (!StartRedis())
        Complain("redis-server did not start (scripts/install-deps installs it)");
    else if (!Start())
        Complain("the stand-in did not start (server/ needs `npm ci`, which scripts/install-deps runs)");
}

OnlineServer::~OnlineServer() {
    // Node goes first because it uses Redis, and the folder goes last because both work in it. A
    // process that was never started has pid 0 and is skipped.
    Stop(nodePid_, SIGTERM);
    Stop(redisPid_, SIGTERM);
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

std::string OnlineServer::MakeTempDir() {
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a literal.
    char pattern[] = "/tmp/online-XXXXXX";
    return mkdtemp(pattern) ? pattern : "";
}

bool OnlineServer::MakeCertificates(const std::string& dir) {
    const std::string d = dir + "/";
    auto makeCa = [&](const std::string& name) {
        return Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=" + name +
                   " -keyout " + d + name + ".key -out " + d + name + ".crt");
    };
    auto makeCert = [&](const std::string& ca, const std::string& name) {
        // The names a client checks come from this extension. The temporary stream closes at the
        // end of the statement, so the file is complete before openssl reads it.
        std::ofstream(d + "ext.cnf") << "subjectAltName=DNS:localhost,IP:127.0.0.1\n";
        return Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=localhost -keyout " + d + name +
                   ".key -out " + d + name + ".csr") &&
               Run("openssl x509 -req -in " + d + name + ".csr -CA " + d + ca + ".crt -CAkey " + d + ca +
                   ".key -CAcreateserial -days 2 -extfile " + d + "ext.cnf -out " + d + name + ".crt");
    };
    // Each CA has to exist before the certificate it signs.
    return makeCa("testca") && makeCert("testca", "server") && makeCa("rogueca") && makeCert("rogueca", "rogue");
}

bool OnlineServer::StartRedis() {
    const std::string sock = dir_ + "/r.sock";
    // Port 0 turns off Redis's TCP listener, leaving only the socket in the private folder; the
    // empty save rule and "no" turn off both kinds of persistence.
    redisPid_ = Spawn({"redis-server", "--port", "0", "--unixsocket", sock, "--unixsocketperm", "700", "--save", "",
                       "--appendonly", "no", "--dir", dir_},
                      dir_ + "/redis.log");
    return WaitFor([&] { return std::filesystem::exists(sock); }, 10);
}

bool OnlineServer::Start() {
    const std::string portFile = dir_ + "/ports.json";
    // On a restart the old file would satisfy the wait below at once, before the new process
    // listens.
    std::filesystem::remove(portFile);
    const std::string cert = options_.rogueCertificate ? "rogue" : "server";
    // The ports are 0 on the first start, which leaves the choice to the system. Later starts pass
    // the ports chosen then. A table port of -1 stands for no table service.
    nodePid_ = Spawn({"node", std::string(PALEHARBOR_SERVER_DIR) + "/server.js", "--port", std::to_string(port_),
                      "--admin-port", std::to_string(adminPort_), "--cert", dir_ + "/" + cert + ".crt", "--key",
                      dir_ + "/" + cert + ".key", "--redis", dir_ + "/r.sock", "--wire-key", kWireKey, "--port-file",
                      portFile, "--ping-interval", std::to_string(options_.pingIntervalMs), "--ping-timeout",
                      std::to_string(options_.pingTimeoutMs), "--alive-period", std::to_string(options_.alivePeriod),
                      "--flood-per-second", std::to_string(options_.floodPerSecond), "--table-port",
                      std::to_string(options_.tableService ? tablePort_ : -1)},
                     dir_ + "/server.log");
    if (!WaitFor([&] { return std::filesystem::exists(portFile); }, 20)) return false;
    std::ifstream in(portFile);
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails
    // the next check.
    const nlohmann::json ports = nlohmann::json::parse(in, nullptr, false);
    if (!ports.is_object()) return false;
    port_ = ports.value("port", 0);
    adminPort_ = ports.value("adminPort", 0);
    tablePort_ = ports.value("tablePort", 0);
    return port_ > 0 && adminPort_ > 0 && (!options_.tableService || tablePort_ > 0);
}

std::string OnlineServer::ServerLog() const {
    std::ifstream in(dir_ + "/server.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void OnlineServer::Kill() { Stop(nodePid_, SIGKILL); }

std::string OnlineServer::Control(const std::string& json) const {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(adminPort_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0) close(fd);
        return "";
    }
    // Under HTTP/1.0 the server closes the connection after its answer, so the loop below can
    // simply read to the end.
    const std::string request = "POST /control HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(json.size()) + "\r\n\r\n" + json;
    if (write(fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
        close(fd);
        return "";
    }
    std::string response;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) response.append(buffer, static_cast<size_t>(n));
    close(fd);
    // The body starts after the first blank line, 4 characters past the position found.
    const size_t body = response.find("\r\n\r\n");
    return body == std::string::npos ? "" : response.substr(body + 4);
}

}  // namespace ZephTest
