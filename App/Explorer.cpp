#include "App/Explorer.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "App/CommandLine.h"
#include "App/ExplorerJob.h"
#include "App/ExplorerLauncher.h"
#include "App/ExplorerProbe.h"
#include "App/RunnerOptions.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Utils/Tools.h"

namespace App {

namespace {

using Snapshot = ExplorerProbe::Snapshot;
using Script = Explorer::Script;
using Clock = std::chrono::steady_clock;

constexpr const char* kQuit = "quit";  // the player quits and comes back: the state rebuilt from its save
constexpr size_t kDeadEndsListed = 10;
constexpr float kSlack = 1e-3f;

bool LeavesMission(const std::string& scene) {
    return std::find(Scenes::FrontEnd.begin(), Scenes::FrontEnd.end(), scene) != Scenes::FrontEnd.end();
}

std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Whether `action` is the player using up `item`: on a scene object (a tap with it in hand too) or
// with another item.
bool Uses(const std::string& action, const std::string& item, const std::string& inHand) {
    const auto words = CommandLine::Split(action.substr(0, action.find('\n')));
    if (!words.empty() && (words[0] == "tap" || words[0] == "press") && item == inHand) return true;
    if (words.size() >= 3 && words[0] == "use") return words[1] == item;
    if (words.size() == 3 && words[0] == "combine") return words[1] == item || words[2] == item;
    return false;
}

std::vector<std::string> Repeated(std::vector<std::string> items) {
    std::sort(items.begin(), items.end());
    std::vector<std::string> out;
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i] == items[i - 1] && (out.empty() || out.back() != items[i])) out.push_back(items[i]);
    return out;
}

// The lines of `a` that `b` lacks, and the reverse, each marked.
std::string Difference(const std::vector<std::string>& live, const std::vector<std::string>& restored) {
    std::multiset<std::string> l(live.begin(), live.end()), r(restored.begin(), restored.end());
    std::string out;
    for (auto& line : live)
        if (!r.count(line)) out += "\n    live only:     " + line;
    for (auto& line : restored)
        if (!l.count(line)) out += "\n    restored only: " + line;
    return out;
}

struct Node {
    Snapshot snap;
    std::string key;
    int parent = -1;
    std::string via;  // the action that led here from the parent
    int depth = 0;
    bool restorable = false;         // its save rebuilds it
    int base = -1;                   // the nearest state its save rebuilds, on its way from the start
    std::vector<std::string> suffix;  // the actions from there to here
    bool expanded = false;
    bool cut = false;  // some of its actions led to states beyond the bound on states
    std::vector<int> next;
    // The views of the live games that reached it, each to be compared with its restore.
    struct Arrival {
        int from;
        std::string via;
        std::vector<std::string> lasting;
    };
    std::vector<Arrival> arrivals;
    std::set<size_t> arrived;  // hashes of the views compared or waiting
    bool rebuilt = false;  // restored once: `rebuiltLasting` is what the restore shows
    bool rebuiltAtRest = false;
    std::vector<std::string> rebuiltLasting;
};

class Search {
public:
    explicit Search(const Explorer::Options& options) : options_(options), started_(Clock::now()) {
        settings_.mission = options.mission;
        settings_.firstScene = options.firstScene;
        settings_.assetsRoot = options.assetsRoot;
        settings_.timeoutSeconds = options.timeoutSeconds;
        report_.mission = options.mission;
        report_.firstScene = options.firstScene;
        launcher_ = std::make_unique<ExplorerLauncher>(settings_);
        for (int i = 0; i < std::max(1, options.jobs); ++i) jobs_.push_back(std::make_unique<ExplorerJob>(settings_, *launcher_, i));
    }

    Explorer::Report Run() {
        ExplorerJob::Result root = jobs_.front()->RunNow({"", options_.firstScene, {}});
        if (root.crashed) {
            AddFault("crash", "the new save did not start: " + root.crash, {});
            return Finish();
        }
        AddLogFaults(root.log, {}, "starting the mission");
        const int first = Add(root.restored, -1, "");
        MarkRestorable(first);
        Rebuilt(first, root.restored);
        Attach(first, root);
        for (int depth = 0; depth <= nodes_.back().depth; ++depth) {
            std::vector<int> level;
            for (size_t i = 0; i < nodes_.size(); ++i)
                if (nodes_[i].depth == depth && !nodes_[i].expanded && !LeavesMission(nodes_[i].snap.scene))
                    level.push_back(static_cast<int>(i));
            if (level.empty()) continue;
            if (depth >= options_.depth) {
                Bound("depth " + std::to_string(options_.depth));
                break;
            }
            ExpandLevel(level);
            if (TimeUp()) break;
        }
        return Finish();
    }

private:
    bool TimeUp() {
        if (std::chrono::duration<double>(Clock::now() - started_).count() < options_.seconds) return false;
        Bound(Number(options_.seconds) + " s");
        return true;
    }

    void Bound(const std::string& what) { bounds_.insert(what); }

    void MarkRestorable(int id) {
        Node& n = nodes_[id];
        n.restorable = true;
        n.base = id;
        n.suffix.clear();
    }

    // The state's id, a new one when it is new; -1 beyond the bound on states.
    int Add(const Snapshot& snap, int parent, const std::string& via) {
        std::string key = snap.Key();
        if (auto it = index_.find(key); it != index_.end()) {
            Arrive(it->second, snap, parent, via);
            return it->second;
        }
        if (static_cast<int>(nodes_.size()) >= options_.maxStates) {
            Bound(std::to_string(options_.maxStates) + " states");
            return -1;
        }
        Node n;
        n.snap = snap;
        n.key = key;
        n.parent = parent;
        n.via = via;
        if (parent >= 0) {
            const Node& p = nodes_[parent];
            n.depth = p.depth + 1;
            n.base = p.base;
            n.suffix = p.restorable ? std::vector<std::string>{} : p.suffix;
            n.suffix.push_back(via);
        }
        const int id = static_cast<int>(nodes_.size());
        index_.emplace(std::move(key), id);
        nodes_.push_back(std::move(n));
        Arrive(id, snap, parent, via);
        return id;
    }

    // A live game reached the state: what it shows at rest must be what the state's restore shows.
    void Arrive(int id, const Snapshot& live, int from, const std::string& via) {
        Node& n = nodes_[id];
        std::string view;
        for (auto& line : live.lasting) view += line + "\n";
        if (!live.atRest || !n.arrived.insert(std::hash<std::string>{}(view)).second) return;
        n.arrivals.push_back({from, via, live.lasting});
        if (n.rebuilt) CompareArrivals(id);
    }

    void Rebuilt(int id, const Snapshot& restored) {
        Node& n = nodes_[id];
        n.rebuilt = true;
        n.rebuiltAtRest = restored.atRest;
        n.rebuiltLasting = restored.lasting;
        CompareArrivals(id);
    }

    void CompareArrivals(int id) {
        std::vector<Node::Arrival> arrivals = std::move(nodes_[id].arrivals);
        nodes_[id].arrivals.clear();
        if (!nodes_[id].rebuiltAtRest) return;
        for (const Node::Arrival& a : arrivals) {
            if (a.lasting == nodes_[id].rebuiltLasting) continue;
            Script script = a.from >= 0 ? PathTo(a.from) : Script{};
            if (a.from >= 0)
                for (std::istringstream lines(a.via); std::getline(lines, scratch_);) script.push_back(scratch_);
            script.push_back(kQuit);
            AddFault("restore difference", "the state rebuilt from its save differs from the live one:" +
                                               Difference(a.lasting, nodes_[id].rebuiltLasting), script);
        }
    }

    // The commands from the start; an action that waited a shout out is followed by its waits.
    Script PathTo(int id) const {
        std::vector<int> way;
        for (; id >= 0 && nodes_[id].parent >= 0; id = nodes_[id].parent) way.push_back(id);
        Script out;
        for (auto it = way.rbegin(); it != way.rend(); ++it) {
            std::istringstream lines(nodes_[*it].via);
            for (std::string line; std::getline(lines, line);) out.push_back(line);
        }
        return out;
    }

    Script Then(int id, const std::string& action) const {
        Script s = PathTo(id);
        s.push_back(action);
        return s;
    }

    // One report per fault: by kind and detail, or by `same` when given.
    void AddFault(const std::string& kind, const std::string& detail, Script script, const std::string& same = "") {
        if (!faultKeys_.insert(kind + "\n" + (same.empty() ? detail : same)).second) return;
        report_.faults.push_back({kind, detail, std::move(script)});
    }

    void AddLogFaults(const ExplorerJob::Log& log, const Script& script, const std::string& when) {
        for (auto& e : log.errors) AddFault("error", "logged " + when + ": " + e, script);
        for (auto& m : log.misses) AddFault("strict miss", "found nothing " + when + ": " + m, script);
    }

    // The requests of a level, `options_.jobs` at a time, each worker taking the next one as it is
    // done with one. They are given as the search finds them and their results taken in the order
    // it needs them, while the workers go on with the rest; a request not started for want of time
    // has no result.
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t Submit(ExplorerJob::Request request) {
        queue_.push_back(std::move(request));
        results_.emplace_back();
        StartIdle();
        return queue_.size() - 1;
    }

    void Arrived(size_t at, ExplorerJob::Result&& r) {
        results_[at] = std::move(r);
        if (onArrive_) onArrive_(at);
    }

    void StartIdle() {
        if (launcher_->fd() < 0) return;  // Pump tells what is lost
        for (size_t slot = 0; slot < jobs_.size() && next_ < queue_.size(); ++slot) {
            if (!jobs_[slot]->Idle() || TimeUp()) continue;
            const size_t at = next_++;
            doing_[slot] = at;
            if (!jobs_[slot]->Begin(queue_[at])) Arrived(at, ExplorerJob::Result::Crashed("no process for the restore"));
        }
    }

    // Waits for what the workers say; false when none is at work.
    bool Pump() {
        StartIdle();
        const bool working = std::any_of(jobs_.begin(), jobs_.end(), [](auto& job) { return !job->Idle(); });
        if (!working) return false;
        if (launcher_->fd() < 0) {
            // What was under way and what waits is lost with it.
            for (size_t slot = 0; slot < jobs_.size(); ++slot)
                if (!jobs_[slot]->Idle() && doing_[slot] != kNone && !results_[doing_[slot]])
                    Arrived(doing_[slot], ExplorerJob::Result::Crashed("the launcher of workers ended"));
            while (next_ < queue_.size()) Arrived(next_++, ExplorerJob::Result::Crashed("the launcher of workers ended"));
            return false;
        }
        std::vector<pollfd> p{{launcher_->fd(), POLLIN, 0}};
        for (auto& job : jobs_) p.push_back({job->fd(), POLLIN, 0});
        if (poll(p.data(), p.size(), 1000) <= 0) return true;
        // A worker done with a request gets the next one at once, before the other workers'
        // results are read: it would otherwise wait for them.
        for (size_t slot = 0; slot < jobs_.size(); ++slot)
            if (p[slot + 1].revents && !jobs_[slot]->Idle())
                if (auto r = jobs_[slot]->Read()) Arrived(doing_[slot], std::move(*r)), StartIdle();
        if (!p[0].revents) return true;
        for (auto& [id, status] : launcher_->TakeEnded()) {
            const size_t slot = static_cast<size_t>(id);
            if (slot >= jobs_.size()) continue;
            if (auto r = jobs_[slot]->Ended(status)) Arrived(doing_[slot], std::move(*r)), StartIdle();  // an idle one is started again
        }
        return true;
    }

    // The result of request `at` once it came; none when it was never started.
    std::optional<ExplorerJob::Result>& Await(size_t at) {
        while (!results_[at] && !(at >= next_ && TimeUp()) && Pump()) {
        }
        return results_[at];
    }

    // The way to a state its save does not rebuild: the nearest one that it does, and the actions since.
    ExplorerJob::Request ReplayOf(int id) const {
        const Node& base = nodes_[nodes_[id].base];
        return {base.snap.entries, base.snap.scene, nodes_[id].suffix, 0, ExplorerJob::KeyHash(nodes_[id].key)};
    }

    void ExpandLevel(const std::vector<int>& level) {
        queue_.clear();
        results_.clear();
        next_ = 0;
        doing_.assign(jobs_.size(), kNone);
        // A save that rebuilds another state is restored without its actions: they are tried, on
        // a restore of the same save, only where that state is new or not expanded yet.
        std::vector<size_t> other(level.size(), kNone);
        std::vector<std::string> keys(level.size());
        onArrive_ = [&](size_t at) {
            if (at >= level.size() || results_[at]->crashed) return;
            const std::string& key = keys[at] = results_[at]->restored.Key();
            if (key == nodes_[level[at]].key) return;
            if (auto it = index_.find(key); it != index_.end() && nodes_[it->second].expanded) return;
            other[at] = Submit({nodes_[level[at]].snap.entries, nodes_[level[at]].snap.scene, {}});
        };
        for (int id : level)
            Submit({nodes_[id].snap.entries, nodes_[id].snap.scene, {}, 0, ExplorerJob::KeyHash(nodes_[id].key)});
        std::vector<int> replays;
        std::vector<size_t> replayAt;
        for (size_t i = 0; i < level.size(); ++i) {
            std::optional<ExplorerJob::Result>& got = Await(i);
            if (!got) continue;
            const int id = level[i];
            ExplorerJob::Result& r = *got;
            const Script quit = Then(id, kQuit);
            if (r.crashed) {
                AddFault("crash", "restoring the state: " + r.crash, quit);
                nodes_[id].expanded = true;
                nodes_[id].cut = true;  // what follows it is unknown: undecided, never a dead end
                continue;
            }
            AddLogFaults(r.log, quit, "restoring the state");
            if (keys[i] == nodes_[id].key) {
                MarkRestorable(id);
                Rebuilt(id, r.restored);
                Attach(id, r);
                continue;
            }
            const int back = Add(r.restored, id, kQuit);
            if (back >= 0) {
                nodes_[id].next.push_back(back);
                if (!nodes_[back].expanded) {
                    MarkRestorable(back);
                    Rebuilt(back, r.restored);
                    if (other[i] != kNone)
                        if (std::optional<ExplorerJob::Result>& again = Await(other[i])) AttachRebuilt(back, *again);
                }
            } else {
                nodes_[id].cut = true;
            }
            replays.push_back(id);
            replayAt.push_back(Submit(ReplayOf(id)));
        }
        onArrive_ = nullptr;
        for (size_t k = 0; k < replays.size(); ++k) {
            const int id = replays[k];
            // Made a restorable state since by a later one's restore: its way is its own save now.
            if (const ExplorerJob::Request now = ReplayOf(id); now != queue_[replayAt[k]]) replayAt[k] = Submit(now);
            std::optional<ExplorerJob::Result>& got = Await(replayAt[k]);
            if (!got) continue;
            ExplorerJob::Result& r = *got;
            if (r.crashed) {
                AddFault("crash", "replaying the way to the state: " + r.crash, PathTo(id));
                nodes_[id].expanded = true;
                nodes_[id].cut = true;
            } else if (r.restored.Key() == nodes_[id].key) {
                Attach(id, r);
            } else {
                // The same commands did not lead to the same state: the game is not deterministic.
                AddFault("replay difference", "the same actions from the same save led elsewhere:" +
                                                  Difference(nodes_[id].snap.hud, r.restored.hud) +
                                                  Difference(nodes_[id].snap.lasting, r.restored.lasting),
                         PathTo(id));
                nodes_[id].cut = true;
            }
        }
        // The restores asked for and no longer wanted: those under way end before the next level.
        next_ = queue_.size();
        while (Pump()) {
        }
    }

    // The outcomes of a state's actions from another restore of the save that rebuilt it.
    void AttachRebuilt(int id, const ExplorerJob::Result& r) {
        if (r.crashed) {
            AddFault("crash", "restoring the state: " + r.crash, Then(id, kQuit));
            nodes_[id].expanded = true;
            nodes_[id].cut = true;
        } else if (r.restored.Key() == nodes_[id].key) {
            Attach(id, r);  // the restore's log: that of the first restore, reported with it
        } else {
            // The same save rebuilt another state the second time.
            AddFault("replay difference", "the same save rebuilt another state when restored again:" +
                                              Difference(nodes_[id].snap.hud, r.restored.hud) +
                                              Difference(nodes_[id].snap.lasting, r.restored.lasting),
                     Then(id, kQuit));
            nodes_[id].cut = true;
        }
    }

    // The outcomes of the state's actions: checked, and linked to the states they lead to.
    void Attach(int id, const ExplorerJob::Result& r) {
        nodes_[id].expanded = true;
        // Actions that were not tried (no worker for them) leave the state's future open.
        if (r.outcomes.size() < r.restored.actions.size()) nodes_[id].cut = true;
        std::string line;
        const Script path = PathTo(id);
        for (const ExplorerJob::Outcome& o : r.outcomes) {
            ++report_.actions;
            ++report_.actionsByCommand[o.action.substr(0, o.action.find_first_of(" \n"))];
            Script script = path;
            for (std::istringstream lines(o.action); std::getline(lines, line);) script.push_back(line);
            if (o.crashed) {
                AddFault("crash", "\"" + o.action + "\" " + o.crash, script, o.action + "\n" + o.crash.substr(0, o.crash.find('\n')));
                continue;  // a crash leads nowhere: it is a fault of its own
            }
            AddLogFaults(o.log, script, "after \"" + o.action + "\"");
            Check(r.restored, o, script);
            const int to = Add(o.after, id, o.action);
            if (to < 0)
                nodes_[id].cut = true;
            else
                nodes_[id].next.push_back(to);
        }
    }

    void Check(const Snapshot& before, const ExplorerJob::Outcome& o, const Script& script) {
        const Snapshot& after = o.after;
        if (after.progress > after.progressTotal + kSlack)
            AddFault("progress", "progress " + Number(after.progress) + " above the mission's total " + Number(after.progressTotal),
                     script);
        if (after.extras > after.extrasTotal + kSlack)
            AddFault("progress", "extras " + Number(after.extras) + " above the mission's extras total " + Number(after.extrasTotal),
                     script);
        for (auto* list : {&after.held, &after.slots})
            for (const std::string& item : Repeated(*list))
                AddFault("item held twice", "\"" + item + "\" is held twice after \"" + o.action + "\"", script);
        // A restart starts the mission over: what was held is given up with it.
        if (ExplorerProbe::Restarts(o.action)) return;
        auto held = [](const Snapshot& s, const std::string& item) {
            return std::find(s.held.begin(), s.held.end(), item) != s.held.end();
        };
        // A use that spent its own item may take a set along with it (three weights put back on
        // their stand as one): what left with the used item went with it.
        bool usedUp = false;
        for (const std::string& item : before.held)
            if (!held(after, item) && Uses(o.action, item, before.selected)) usedUp = true;
        for (const std::string& item : before.held) {
            if (held(after, item) || usedUp) continue;
            if (std::find(after.inRoom.begin(), after.inRoom.end(), item) != after.inRoom.end()) continue;
            AddFault("item lost", "\"" + item + "\" is no longer held after \"" + o.action +
                                      "\", is not in the room and was not used", script);
        }
    }

    void FindDeadEnds() {
        const size_t n = nodes_.size();
        std::vector<std::vector<int>> back(n);
        for (size_t i = 0; i < n; ++i)
            for (int to : nodes_[i].next) back[to].push_back(static_cast<int>(i));
        auto reach = [&](auto seed) {
            std::vector<bool> seen(n, false);
            std::deque<int> queue;
            for (size_t i = 0; i < n; ++i)
                if (seed(nodes_[i])) {
                    seen[i] = true;
                    queue.push_back(static_cast<int>(i));
                }
            while (!queue.empty()) {
                const int at = queue.front();
                queue.pop_front();
                for (int from : back[at])
                    if (!seen[from]) {
                        seen[from] = true;
                        queue.push_back(from);
                    }
            }
            return seen;
        };
        const auto good = reach([](const Node& x) { return x.snap.won || x.snap.restartOffered; });
        const auto open = reach([](const Node& x) { return !x.expanded || x.cut || LeavesMission(x.snap.scene); });
        size_t dead = 0, listed = 0;
        for (size_t i = 0; i < n; ++i) {
            if (good[i]) continue;
            if (open[i]) {
                ++report_.undecided;
                continue;
            }
            ++dead;
            const int parent = nodes_[i].parent;
            const bool entrance = parent < 0 || good[parent] || open[parent];
            if (entrance && listed++ < kDeadEndsListed)
                AddFault("dead end", "after \"" + nodes_[i].via + "\" neither the win nor a restart can be reached (" +
                                         nodes_[i].snap.lasting.front() + "; " + nodes_[i].snap.lasting[1] + ")",
                         PathTo(static_cast<int>(i)));
        }
        if (listed > kDeadEndsListed)
            AddFault("dead end", std::to_string(dead) + " states in all are dead ends; the first " +
                                     std::to_string(kDeadEndsListed) + " ways into them are listed", {});
    }

    Explorer::Report Finish() {
        FindDeadEnds();
        std::set<std::string> lossKeys;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const Node& x = nodes_[i];
            if (x.snap.won && !report_.won) {
                report_.won = true;
                report_.winScript = PathTo(static_cast<int>(i));
            }
            if (x.snap.lost && lossKeys.insert(x.snap.lostKey).second)
                report_.losses.push_back({x.snap.lostKey, PathTo(static_cast<int>(i))});
        }
        report_.states = static_cast<int>(nodes_.size());
        report_.seconds = std::chrono::duration<double>(Clock::now() - started_).count();
        report_.exhaustive = bounds_.empty();
        if (report_.exhaustive && !report_.won)
            AddFault("no win", "every state was tried and none is won", {});
        for (auto& b : bounds_) report_.bounds += (report_.bounds.empty() ? "" : ", ") + b;
        if (options_.complete && !report_.exhaustive)
            AddFault("not complete", "the search was to try every state, but " + report_.bounds + " ended it first", {});
        return report_;
    }

    const Explorer::Options& options_;
    ExplorerJob::Settings settings_;
    Clock::time_point started_;
    // The level's requests and their results (none until it came), kept in place as more are given.
    std::deque<ExplorerJob::Request> queue_;
    std::deque<std::optional<ExplorerJob::Result>> results_;
    size_t next_ = 0;             // the first request not started
    std::vector<size_t> doing_;   // each worker's request
    std::function<void(size_t)> onArrive_;  // told of each result as it comes
    std::unique_ptr<ExplorerLauncher> launcher_;  // made first, while this process is small
    std::vector<std::unique_ptr<ExplorerJob>> jobs_;  // ended before the launcher, which waits for them
    std::vector<Node> nodes_;
    std::unordered_map<std::string, int> index_;
    std::set<std::string> faultKeys_;
    std::set<std::string> bounds_;
    Explorer::Report report_;
    std::string scratch_;
};

void Indented(std::string& out, const Script& script) {
    for (auto& line : script) out += "    " + line + "\n";
}

}  // namespace

Explorer::Report Explorer::Run(const Options& options) {
    Options o = options;
    // Where the briefing's Play starts a new save, not the first of the mission's rooms by name.
    if (o.firstScene.empty() && ExplorerJob::InCatalogue(o.mission)) o.firstScene = Tools::GetStartingMission(o.mission);
    return Search(o).Run();
}

std::string Explorer::ScriptText(const Report& report, const Script& script) {
    std::string out = "# " + report.mission + " from a new save: paleharbor run FILE --mission " + report.mission +
                      " --scene " + report.firstScene + "\n";
    out += "expect scene " + report.firstScene + "\n";
    for (auto& line : script)
        out += line == kQuit ? "quit\n# a new run on the same save goes on from here\n" : line + "\n";
    return out;
}

std::vector<std::string> Explorer::WriteScripts(const Report& report, const std::string& folder, std::string& error) {
    std::vector<std::pair<std::string, const Script*>> named;
    if (report.won) named.emplace_back("win", &report.winScript);
    for (auto& loss : report.losses) named.emplace_back("loss-" + (loss.key.empty() ? std::string("unknown") : loss.key), &loss.script);
    for (size_t i = 0; i < report.faults.size(); ++i)
        if (!report.faults[i].script.empty()) named.emplace_back("fault-" + std::to_string(i + 1), &report.faults[i].script);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::vector<std::string> written;
    for (auto& [name, script] : named) {
        // One file per run: a quit ends a part, the next part plays on the save it left.
        std::vector<std::string> parts(1, ScriptText(report, {}));
        for (auto& line : *script) {
            if (line == kQuit)
                parts.push_back("# goes on from " + name + (parts.size() > 1 ? "." + std::to_string(parts.size()) : "") +
                                ".script, on the save it left\n");
            else
                parts.back() += line + "\n";
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::string file = folder + "/" + name + (i ? "." + std::to_string(i + 1) : "") + ".script";
            std::ofstream out(file, std::ios::trunc);
            out << parts[i];
            if (!out) {
                error = "cannot write " + file;
                return {};
            }
            written.push_back(file);
        }
    }
    return written;
}

std::string Explorer::Report::Text() const {
    std::string out = "explored " + mission + ": " + std::to_string(states) + " states, " + std::to_string(actions) +
                      " actions tried in " + Number(static_cast<int>(seconds * 10) / 10.0) + " s (" +
                      std::to_string(static_cast<int>(seconds > 0 ? states / seconds : 0)) + " states/s)\n";
    std::string kinds;
    for (auto& [command, n] : actionsByCommand) kinds += (kinds.empty() ? "" : ", ") + command + " " + std::to_string(n);
    out += "actions: " + (kinds.empty() ? std::string("none") : kinds) + "\n";
    out += exhaustive ? "search: exhaustive, complete: no new state is left\n"
                      : "search: bounded by " + bounds + "; " + std::to_string(undecided) + " states undecided\n";
    if (won) {
        out += "win: reached in " + std::to_string(winScript.size()) + " actions\n";
        Indented(out, winScript);
    } else {
        out += "win: not reached\n";
    }
    for (auto& loss : losses) {
        out += "loss " + (loss.key.empty() ? std::string("(no key)") : loss.key) + ": reached in " +
               std::to_string(loss.script.size()) + " actions\n";
        Indented(out, loss.script);
    }
    out += faults.empty() ? "faults: none\n" : "faults: " + std::to_string(faults.size()) + "\n";
    for (auto& f : faults) {
        out += "fault (" + f.kind + "): " + f.detail + "\n";
        Indented(out, f.script);
    }
    return out;
}

int Explorer::Main(const RunnerOptions& options, std::ostream& out) {
    if (!ExplorerJob::InCatalogue(options.mission) && options.firstScene.empty()) {
        out << "explore: no mission \"" << options.mission << "\" (a room of its own needs --scene)\n";
        return 2;
    }
    Options o = options.explore;
    o.mission = options.mission;
    o.firstScene = options.firstScene;
    o.assetsRoot = options.assetsRoot;
    const Report report = Run(o);
    out << report.Text();
    if (!options.exploreOut.empty()) {
        std::string error;
        const auto files = WriteScripts(report, options.exploreOut, error);
        if (!error.empty()) {
            out << "explore: " << error << "\n";
            return 2;
        }
        out << "scripts: " << files.size() << " written to " << options.exploreOut << "\n";
    }
    return report.ExitCode();
}

}  // namespace App
