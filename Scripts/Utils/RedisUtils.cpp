/*
 * Sends single Redis commands through the Zeph client and reduces each reply to what the caller
 * needs. Most wrappers get a builder from Key and pass it to First, which forwards only the first
 * result; ZAdd and ZRevRange deliver the whole result list instead. Replies arrive in callbacks,
 * so the lambdas own copies of what they use later. UpdateRanking chains two of the wrappers, a
 * read and then a write.
 */
#include "Scripts/Utils/RedisUtils.h"

#include <algorithm>

#include "Zeph/RedisKey.h"
#include "Zeph/RedisSearch.h"
#include "Zeph/ZephInit.h"

namespace {

std::shared_ptr<Zeph::RedisKey> Key(const std::string& key) { return ZephInit::Instance()->Use<Zeph::RedisKey>(Zeph::Value(key)); }

// The first result to `ready` (dropped when there is none to hear it).
void First(Zeph::RedisKey& builder, std::function<void(const Zeph::Value&)> ready, RedisUtils::Failure fail) {
    // The builder is used only during this call, while the caller's temporary pointer from Key
    // still holds its object.
    builder.Then(
        [ready = std::move(ready)](const Zeph::Args& results) {
            // An empty reply becomes a null value, which ZScore reads as 0 and SIsMember as false.
            if (ready) ready(results.empty() ? Zeph::Value() : results[0]);
        },
        std::move(fail));
}

}  // namespace

void RedisUtils::ZAdd(const std::string& key, const std::string& id, int points, std::function<void(const Zeph::Value&)> ready,
                      Failure fail) {
    Key(key)->ZAdd(points, id).Then(
        [ready = std::move(ready)](const Zeph::Args& results) {
            if (ready) ready(Zeph::Value(Zeph::Value::List(results)));
        },
        std::move(fail));
}

// A numeric reply may come as any of three types, so each is tried in turn. The wider ones are
// taken only when they fit an int: 250.0 gives 250, while 3000000000 reaches the throw.
void RedisUtils::ZScore(const std::string& key, const std::string& id, std::function<void(int)> ready, Failure fail) {
    First(
        Key(key)->ZScore(id),
        [ready = std::move(ready)](const Zeph::Value& first) {
            if (!ready) return;
            // Null has to be handled before the type tests, or a member without a score would end
            // in the throw.
            if (first.IsNull()) return ready(0);
            if (const auto* i = first.If<int32_t>()) return ready(*i);
            if (const auto* l = first.If<int64_t>(); l && *l >= INT32_MIN && *l <= INT32_MAX) return ready(static_cast<int>(*l));
            if (const auto* d = first.If<double>(); d && *d >= INT32_MIN && *d <= INT32_MAX) return ready(static_cast<int>(*d));
            throw Zeph::InvalidCast("RedisUtils.ZScore: the score is no whole number");
        },
        std::move(fail));
}

// Reads the score, adds `pts` and stores the sum: with 120 stored and `pts` 30 it writes 150, and
// a new member starts from 0. A failed read goes to `fail` and nothing is written. The sum must
// fit an int.
void RedisUtils::UpdateRanking(const std::string& key, const std::string& id, int pts, std::function<void(const Zeph::Value&)> ready,
                               Failure fail) {
    ZScore(
        key, id, [key, id, pts, ready, fail](int score) { ZAdd(key, id, score + pts, ready, fail); }, fail);
}

void RedisUtils::ZRevRank(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready, Failure fail) {
    First(Key(key)->ZRevRank(id), std::move(ready), std::move(fail));
}

void RedisUtils::ZRem(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready, Failure fail) {
    First(Key(key)->ZRem(id), std::move(ready), std::move(fail));
}

void RedisUtils::SRem(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready, Failure fail) {
    First(Key(key)->SRem(id), std::move(ready), std::move(fail));
}

// The braces make a one-element list, so each call adds a single member.
void RedisUtils::SAdd(const std::string& key, const std::string& id, std::function<void(const Zeph::Value&)> ready, Failure fail) {
    First(Key(key)->SAdd({id}), std::move(ready), std::move(fail));
}

void RedisUtils::RPush(const std::string& key, const Zeph::Value& values, std::function<void(const Zeph::Value&)> ready, Failure fail) {
    First(Key(key)->RPush({values}), std::move(ready), std::move(fail));
}

// Only an int32_t of 1 counts as membership.
void RedisUtils::SIsMember(const std::string& key, const std::string& id, std::function<void(bool)> ready, Failure fail) {
    First(
        Key(key)->SIsMember(id),
        [ready = std::move(ready)](const Zeph::Value& first) {
            const auto* i = first.If<int32_t>();
            if (ready) ready(i && *i == 1);
        },
        std::move(fail));
}

// `max` is passed as the stop rank, not as a count; Redis includes the stop rank, so 9 asks for up
// to ten members. `ready` has no default and is handed on without a test.
void RedisUtils::ZRevRange(const std::string& key, int max, bool withScores, std::function<void(const Zeph::Args&)> ready, Failure fail) {
    Key(key)->ZRevRange(0, max, withScores).Then(std::move(ready), std::move(fail));
}

// Needs a ZephInit whose `core` is already set, because the id is read from it. No callback is
// attached.
void RedisUtils::RemoveIndexName() {
    ZephInit* zeph = ZephInit::Instance();
    zeph->Use<Zeph::RedisSearch>(Zeph::Value("names"))->Remove(zeph->core->id());
}

// Sorting a private copy makes the key independent of the order given: {"b", "a"} and {"a", "b"}
// both give "a_b". An empty list gives "".
std::string RedisUtils::UniqueKey(std::vector<std::string> hids) {
    std::sort(hids.begin(), hids.end());
    std::string out;
    for (const std::string& h : hids) out += (out.empty() ? "" : "_") + h;
    return out;
}
