/*
 * Starts a real carbox-server on loopback, puts it under one of five kinds of load from many
 * simulated clients, and reports what was seen and which bounds were broken. Abuse picks the
 * attack by name, and Play builds it, runs it and hands back its report. An attack owns a
 * ServerUnderTest and a Crowd; what the server answers reaches the Bot records while Crowd::Pump
 * or PumpUntil runs, so every wait in an attack is a pump. Broken bounds are collected as findings
 * and the run goes on where it can, whereas unknown options or a server that does not start throw.
 */
#include "stress/abuse.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <deque>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/net/endpoint.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace carbox::stress {
namespace {

using namespace net;
using Clock = std::chrono::steady_clock;
using Options = std::map<std::string, std::string>;

/// The sizes and bounds of one attack: each has a default, and an option of the same name overrides it.
class Sizes {
 public:
  Sizes(std::string attack, const Options& options) : attack(std::move(attack)), options(options) {}

  // The name is noted before the lookup, so an option that falls back to its default still counts
  // as one the attack knows. Text that does not begin with a number makes std::stod throw.
  double operator()(const std::string& name, double fallback) {
    used.insert(name);
    const auto found = options.find(name);
    return found == options.end() ? fallback : std::stod(found->second);
  }
  // Fractions are cut off towards zero: "2.9" gives 2.
  int Count(const std::string& name, int fallback) { return static_cast<int>((*this)(name, fallback)); }

  /// Throws for an option that the attack has not read, so that a misspelt one is not silently ignored.
  void CheckAllKnown() const {
    // Belongs after the attack's last read of an option, since one read later would be reported
    // here as unknown.
    for (const auto& [name, value] : options)
      if (!used.contains(name)) throw std::runtime_error(fmt::format("{} has no option --{}.", attack, name));
  }

 private:
  std::string attack;
  // A reference, not a copy: the caller's map has to outlive this object.
  const Options& options;
  std::set<std::string> used;
};

/// carbox-server from the build folder on a free port of 127.0.0.1, with an empty data folder of its own.
class ServerUnderTest {
 public:
  // The server is asked for port 0, so the real port is learnt from its output: a line ending in
  // ":40123" gives 40123. Lines read on the way are kept for StatedMegabytes. Running out of lines
  // before that one means that the start failed, and the exception carries the log.
  ServerUnderTest() {
    for (auto line = process.ReadLine(); line; line = process.ReadLine()) {
      start.push_back(*line);
      if (line->starts_with("Listening on ")) {
        port = static_cast<uint16_t>(std::stoi(line->substr(line->rfind(':') + 1)));
        return;
      }
    }
    throw std::runtime_error("carbox-server did not start: " + process.Log());
  }

  /// Its resident memory.
  double Megabytes() const { return StatusField("VmRSS:") / 1024; }
  /// The processor time it has used, in seconds.
  double CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", process.Id()));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));  // the name may hold spaces
    std::string field;
    double ticks = 0;
    // Counting starts at 3 because the process id and the name, fields 1 and 2, were cut off
    // above. Fields 14 and 15 are in clock ticks; at 100 ticks a second, a sum of 250 becomes 2.5
    // seconds.
    for (int index = 3; fields >> field && index <= 15; ++index)
      if (index >= 14) ticks += std::stod(field);  // user and system time
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  /// The bound on its memory that the server states when it starts, on its output or in its log, in a line that speaks
  /// of memory and ends its figure with " MB".
  std::optional<double> StatedMegabytes() const {
    static const std::regex kBound(R"((\d+(\.\d+)?) MB)");
    std::vector<std::string> lines = start;
    std::istringstream log(process.Log());
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    for (const std::string& line : lines) {
      std::string lower = line;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      // The lower-case copy serves to find the word, while the figure is matched in the line as
      // written, because the pattern wants a capital " MB". The first line that fits wins, and the
      // start-up output comes before the log.
      if (std::smatch match; lower.find("memory") != lower.npos && std::regex_search(line, match, kBound))
        return std::stod(match[1]);
    }
    return {};
  }
  // Signal 0 delivers nothing; kill merely checks that the process exists and may be signalled.
  bool Running() const { return kill(process.Id(), 0) == 0; }

  uint16_t port = 0;

 private:
  // For a line such as "VmRSS:   20480 kB", std::stod skips the blanks and stops at the unit,
  // giving 20480, which Megabytes turns into 20. The result is 0 when the file cannot be read or
  // has no such line.
  double StatusField(const std::string& name) const {
    std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
    for (std::string line; std::getline(status, line);)
      if (line.starts_with(name)) return std::stod(line.substr(name.size()));
    return 0;
  }

  // Has to stay above the process: members are built in this order and destroyed in reverse, so
  // the folder exists before the server starts and outlasts the Process object.
  TempFolder folder;
  Process process{"carbox-server", {"--port", "0", "--data-dir", folder.Path()}, folder.Path() + "/server.log"};
  std::vector<std::string> start;
};

struct Site;

/// One connection to the server, and what it has heard.
struct Bot {
  Site* site = nullptr;
  Endpoint::Peer peer = 0;
  std::string nickname;
  // Seconds on the clock of the bot's own Crowd; a negative value means that it has not happened
  // yet.
  double connectedAt = -1, greetedAt = -1, joinedAt = -1, closedAt = -1;
  // Nothing clears it, so after one refusal Answered holds for good. That suits the attacks here,
  // where a bot asks for a room once.
  std::optional<Refused> refused;  ///< the last
  // Zero stands for being in no room; InRoom rests on that.
  Actor actor = 0;
  std::set<ViewId> objects;  ///< of its room, its own among them
  int lists = 0;
  double firstListAt = -1, lastListAt = -1;
  double bytesHeard = 0;

  // True from the moment of Crowd::Connect, before the connection is established, until it closes
  // or if no peer could be had.
  bool Open() const { return closedAt < 0; }
  // Open is part of this test and of InRoom because greetedAt and actor keep their last values
  // after a close.
  bool Greeted() const { return greetedAt >= 0 && Open(); }
  bool InRoom() const { return actor != 0 && Open(); }
  /// Once the server has answered a request for a room, one way or the other.
  bool Answered() const { return InRoom() || refused || !Open(); }
};

/// The connections made from one address, 127.0.X.Y.
struct Site {
  std::unique_ptr<Endpoint> endpoint;
  std::string address;
  // Leads from the peer in an event to its bot. The bots belong to the Crowd, and an entry goes
  // when its connection closes.
  std::unordered_map<Endpoint::Peer, Bot*> bots;
};

/// Every connection of a run, served from this one thread.
class Crowd {
 public:
  explicit Crowd(uint16_t port) : port(port) {}

  // Counted from this Crowd's construction, so times taken from two crowds cannot be compared.
  double Now() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

  Site& NewSite(size_t mostPeers) {
    const size_t number = sites.size();
    auto site = std::make_unique<Site>();
    site->address = fmt::format("127.0.{}.{}", 1 + number / 250, 1 + number % 250);
    site->endpoint = Endpoint::Open(mostPeers, site->address);
    if (!site->endpoint) throw std::runtime_error("No connections can be made from " + site->address + ".");
    return *sites.emplace_back(std::move(site));
  }

  // Returns without waiting: the connection is completed, and Hello sent, in later turns of a
  // pump. Callers follow up with Greet.
  Bot& Connect(Site& site, std::string nickname) {
    Bot& bot = bots.emplace_back();
    bot.site = &site;
    bot.nickname = std::move(nickname);
    if (const auto peer = site.endpoint->Connect("127.0.0.1", port)) {
      bot.peer = *peer;
      site.bots[*peer] = &bot;
    } else {
      bot.closedAt = Now();  // the site has no slot left
    }
    return bot;
  }

  /// `count` connections, `perAddress` from each new address.
  std::vector<Bot*> Group(int count, int perAddress, const std::string& name) {
    std::vector<Bot*> group;
    Site* site = nullptr;
    for (int i = 0; i < count; ++i) {
      // A new address begins at each multiple of perAddress: six connections at four per address
      // put bots 0 to 3 on the first and 4 and 5 on the second. A value below 1 is taken as 1,
      // which also keeps the remainder from dividing by zero.
      if (i % std::max(perAddress, 1) == 0) site = &NewSite(std::max(perAddress, 1));
      group.push_back(&Connect(*site, fmt::format("{}{}", name, i)));
    }
    return group;
  }

  void Say(Bot& bot, const Request& request) {
    if (bot.Open()) bot.site->endpoint->Send(bot.peer, Channel::Reliable, EncodeRequest(request));
  }
  void Stream(Bot& bot, const StreamState& state) {
    if (bot.Open()) bot.site->endpoint->Send(bot.peer, Channel::Stream, EncodeStream(state));
  }
  // Leaves closedAt alone: the bot counts as open until a later turn hears the Closed event.
  void Close(Bot& bot) {
    if (bot.Open()) bot.site->endpoint->Close(bot.peer);
  }

  /// Serves every connection for `seconds`, calling `each` between turns.
  void Pump(double seconds, const std::function<void()>& each = {}) {
    PumpUntil([] { return false; }, seconds, each);
  }
  /// The same, but only until `done`; gives whether it came to that.
  bool PumpUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
    // The condition is tested before the clock, so one that already holds succeeds even with no
    // time given. With zero seconds and a condition that does not hold, no turn is taken at all.
    const double end = Now() + seconds;
    while (!done()) {
      if (Now() >= end) return false;
      // Rests only when no site had an event, so a backlog is worked off without pauses.
      if (!Turn()) std::this_thread::sleep_for(std::chrono::microseconds(200));
      // Runs after Turn has finished its loop over the sites, which is why a callback may open new
      // sites, as LobbyAttack does for its newcomer. It runs once per turn and must keep its own
      // time.
      if (each) each();
    }
    return true;
  }

  // While it is unset, stream packets count towards bytesHeard but are not decoded.
  std::function<void(Bot&, StreamState&&)> onStream;
  int undecodable = 0;

 private:
  bool Turn() {
    bool busy = false;
    for (const auto& site : sites) {
      site->endpoint->Poll(0, [&](Endpoint::Event&& event) {
        busy = true;
        const auto found = site->bots.find(event.peer);
        // An event for a peer without a bot, such as one whose entry was erased on closing, is
        // dropped.
        if (found == site->bots.end()) return;
        // The reference passed on is to the bot itself and not to the map's entry, so Hear may
        // erase that entry.
        Hear(*found->second, std::move(event));
      });
    }
    return busy;
  }

  void Hear(Bot& bot, Endpoint::Event&& event) {
    using Kind = Endpoint::Event::Kind;
    if (event.kind == Kind::Connected) {
      bot.connectedAt = Now();
      // Hello has to wait for the connection. The bot counts as greeted later, when Welcome
      // arrives.
      return Say(bot, Hello{.nickname = bot.nickname});
    }
    if (event.kind == Kind::Closed) {
      bot.closedAt = Now();
      bot.site->bots.erase(bot.peer);
      return;
    }
    bot.bytesHeard += static_cast<double>(event.packet.size());
    if (event.channel == Channel::Stream) {
      if (!onStream) return;
      if (auto states = DecodeStreams(event.packet))
        for (StreamState& state : *states) onStream(bot, std::move(state));
      return;
    }
    const auto notices = DecodeNotices(event.packet);
    if (!notices) {
      ++undecodable;
      return;
    }
    // One packet may carry several notices. They are applied in the order they were packed, which
    // matters for a JoinedRoom followed by objects, because joining clears the set.
    for (const Notice& notice : *notices) std::visit([&](const auto& each) { Apply(bot, each); }, notice);
  }

  void Apply(Bot& bot, const Welcome&) { bot.greetedAt = Now(); }
  void Apply(Bot& bot, const Refused& refused) { bot.refused = refused; }
  // Objects of an earlier room are forgotten here, so the set describes the present room alone.
  void Apply(Bot& bot, const JoinedRoom& joined) {
    bot.actor = joined.actor;
    bot.joinedAt = Now();
    bot.objects.clear();
  }
  void Apply(Bot& bot, const LeaveRoom&) { bot.actor = 0; }
  void Apply(Bot& bot, const RoomList&) {
    ++bot.lists;
    bot.lastListAt = Now();
    if (bot.firstListAt < 0) bot.firstListAt = bot.lastListAt;
  }
  void Apply(Bot& bot, const CreateObject& creation) { bot.objects.insert(creation.view); }
  void Apply(Bot& bot, const DestroyObject& destruction) { bot.objects.erase(destruction.view); }
  // Takes the notices that a bot does not track; the overloads above win for their own types. A
  // new kind of notice ends up here without any complaint until it gets an overload.
  void Apply(Bot&, const auto&) {}

  uint16_t port;
  Clock::time_point start = Clock::now();
  // Held by pointer so that Bot::site and the references from NewSite stay valid while the vector
  // grows.
  std::vector<std::unique_ptr<Site>> sites;
  std::deque<Bot> bots;  // so that they stay where they are
};

// True for an empty group, so waiting for nobody ends at once, as when Seat has a room with one
// member.
bool All(const std::vector<Bot*>& group, const std::function<bool(const Bot&)>& holds) {
  return std::all_of(group.begin(), group.end(), [&](const Bot* bot) { return holds(*bot); });
}
int CountOf(const std::vector<Bot*>& group, const std::function<bool(const Bot&)>& holds) {
  return static_cast<int>(std::count_if(group.begin(), group.end(), [&](const Bot* bot) { return holds(*bot); }));
}

/// A networked object of `bytes` in all, as a car's or a prop's creation.
CreateObject Object(Bot& bot, int index, double kilobytes) {
  // The text is 96 bytes shorter than the size asked for, and at least one byte long: 8 KB gives 8
  // * 1024 - 96 = 8096 bytes.
  const auto bytes = static_cast<size_t>(std::max(kilobytes * 1024 - 96, 1.0));
  // Dividing a view by kViewsPerActor gives back its actor, and the remainder gives the index.
  // SnapshotAttack and StreamAttack both count on this, so the index has to stay below
  // kViewsPerActor.
  const ViewId view = bot.actor * kViewsPerActor + index;
  // Building the object already lists it among the bot's own, so it must then be sent, or the
  // bot's set would differ from what the room was told.
  bot.objects.insert(view);
  return {view, bot.actor, "Car", kZero, kIdentity, {std::string(bytes, 'b')}};
}

/// Waits for a group to be greeted; those that are not are counted.
int Greet(Crowd& crowd, const std::vector<Bot*>& group, double seconds) {
  // Closed bots count as settled, so that one lost connection does not hold up the others for the
  // full time.
  crowd.PumpUntil([&] { return All(group, [](const Bot& bot) { return bot.Greeted() || !bot.Open(); }); }, seconds);
  return CountOf(group, [](const Bot& bot) { return bot.Greeted(); });
}

/// Sends each greeted bot's request, and waits for the answers.
void AskForRooms(Crowd& crowd, const std::vector<Bot*>& group, const std::function<Request(Bot&)>& request,
                 double seconds) {
  for (Bot* bot : group)
    if (bot->Greeted()) crowd.Say(*bot, request(*bot));
  // An open bot that was never greeted has sent no request. Unless it is refused or closes, it
  // keeps this waiting for the whole time.
  crowd.PumpUntil([&] { return All(group, [](const Bot& bot) { return bot.Answered(); }); }, seconds);
}

/// The longest text that a room's listed property may hold: 32 characters of four bytes each.
std::string LongestText(const std::string& lead) {
  std::string text = lead;
  // The lead is counted in bytes: "房12" takes 3 + 2 = 5, so 27 characters of four bytes follow,
  // 113 bytes in all. As a character takes at least one byte, a lead of up to 32 bytes never leads
  // to more than 32 characters.
  for (size_t i = lead.size(); i < 32; ++i) text += "\U0001F697";
  return text;
}

struct Percentiles {
  double median = 0, p99 = 0;
};
// Takes a copy because it sorts. No values give zeros, not an error.
Percentiles Of(std::vector<float> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  // Values are picked by rank without interpolation: of 200 sorted values, the median is at index
  // 100 and p99 at index 198.
  return {values[values.size() / 2], values[std::min(values.size() - 1, values.size() * 99 / 100)]};
}

// What the attacks share: the server, the crowd that loads it, and the report. Derived classes
// supply a Run that Play calls on the concrete type, so nothing here is virtual.
class Attack {
 public:
  // Members are built in the order of their declaration, so the server is listening and its port
  // known before the crowd takes it.
  Attack(Sizes& sizes, std::ostream* progress) : sizes(sizes), progress(progress), crowd(server.port) {}

 protected:
  // Flushed at once so that a long run shows where it stands. A null progress keeps the line in
  // the report alone, and the line is moved there last, after it has been printed.
  void Say(std::string line) {
    if (progress) *progress << line << "\n" << std::flush;
    report.seen.push_back(std::move(line));
  }
  // Gives nothing back, which lets a void method record a finding and leave in one statement.
  void Find(std::string finding) { report.findings.push_back(std::move(finding)); }
  /// Keeps the server's largest resident memory, looking every tenth of a second.
  std::function<void()> Sampler(double& peak) {
    // The first call measures at once, since next starts at 0. It writes through the reference, so
    // peak has to outlive the returned function, and it sees only the moments at which a pump
    // calls it.
    return [this, &peak, next = 0.0]() mutable {
      if (crowd.Now() < next) return;
      next = crowd.Now() + 0.1;
      peak = std::max(peak, server.Megabytes());
    };
  }
  // A positive option comes first, then the server's own statement, then 256. As it reads an
  // option, it has to be called before CheckAllKnown.
  double MemoryBound() {
    const double given = sizes("memory-mb", 0);
    if (given > 0) return given;
    return server.StatedMegabytes().value_or(256);
  }
  void CheckServer() {
    if (!server.Running()) Find("the server died");
    if (crowd.undecodable > 0) Find(fmt::format("{} packets from the server did not decode", crowd.undecodable));
  }

  // Refers to the Sizes in Play, which outlives the attack.
  Sizes& sizes;
  std::ostream* progress;
  ServerUnderTest server;
  Crowd crowd;

 public:
  AbuseReport report;
};

/// A room of victims, the attackers' connections in it with all the objects that each may make, and a late joiner.
class FullRoom : public Attack {
 public:
  using Attack::Attack;

  // Sets up the room and the victims before any attacker connects. A failure leaves a finding and
  // returns early, so callers must look at the findings before going on. It also checks the
  // options, so a derived attack reads its own first.
  void Prepare() {
    attackers = sizes.Count("attackers", 28);
    perAddress = sizes.Count("per-address", 4);
    objectKb = sizes("object-kb", 255);
    carKb = sizes("car-kb", 8);
    const int members = sizes.Count("members", 2);
    sizes.CheckAllKnown();

    host = crowd.Group(1, 1, "房主").front();
    if (Greet(crowd, {host}, 5) == 0) return Find("the host was not greeted");
    AskForRooms(
        crowd, {host},
        [](Bot&) {
          // With the defaults, the room is filled exactly: the host, 2 members, 28 attackers and
          // the late joiner make 32. More attackers or members would leave the late joiner without
          // a place.
          return CreateRoom{"arena", {.maxPlayers = 32}};
        },
        5);
    if (!host->InRoom()) return Find("the host's room was not made");
    Place(*host, 1);
    victims.push_back(host);
    // Members are seated one after another, each from an address of its own, so a finding can name
    // the one that failed.
    for (Bot* member : crowd.Group(members, 1, "车手")) {
      Greet(crowd, {member}, 5);
      AskForRooms(
          crowd, {member}, [](Bot&) { return JoinRoom{"arena"}; }, 5);
      if (!member->InRoom()) return Find(fmt::format("member {} could not join before the attack", member->nickname));
      Place(*member, 1);
      victims.push_back(member);
    }
    // Gives the cars time to reach the other members before the flood begins.
    crowd.Pump(0.5);
  }

  void Place(Bot& victim, int index) {
    const CreateObject car = Object(victim, index, carKb);
    // Noted as something that everyone in the room must come to know; SnapshotAttack counts what
    // is missing against this set.
    victimObjects.insert(car.view);
    crowd.Say(victim, car);
  }

  void Flood() {
    flood = crowd.Group(attackers, perAddress, "攻");
    const int greeted = Greet(crowd, flood, 10);
    AskForRooms(
        crowd, flood, [](Bot&) { return JoinRoom{"arena"}; }, 10);
    int objects = 0;
    for (Bot* attacker : flood) {
      // Without a room the actor is 0, and the views made from it would not belong to this
      // attacker.
      if (!attacker->InRoom()) continue;
      // Each in a packet of its own, as the largest packet that the server takes holds two.
      for (int index = 1; index <= 4; ++index, ++objects) crowd.Say(*attacker, Object(*attacker, index, objectKb));
      attackerActors.insert(attacker->actor);
    }
    // The division rounds up to whole addresses: 28 connections at 4 each give (28 + 3) / 4 = 7.
    Say(fmt::format("attackers: {} connections from {} addresses, {} greeted, {} in the room, {} objects of {} KB sent",
                    attackers, (attackers + perAddress - 1) / std::max(perAddress, 1), greeted,
                    CountOf(flood, [](const Bot& bot) { return bot.InRoom(); }), objects, objectKb));
    // With the defaults and everyone let in, this is 28 * 4 = 112 objects of 255 KB, about 28 MB.
    sent = objects;
  }

  /// After the flood, a victim's object must still reach the others.
  void LateObject() { Place(*victims.back(), 2); }

  // The host comes first and the last member at the end, whose second car LateObject sends.
  std::vector<Bot*> victims, flood;
  std::set<ViewId> victimObjects;
  std::set<Actor> attackerActors;
  Bot* host = nullptr;
  int attackers = 0, perAddress = 0, sent = 0;
  double objectKb = 0, carKb = 0;
};

/// F1: a room that holds as many objects as its members may make stays joinable, and its members agree on them.
class SnapshotAttack : public FullRoom {
 public:
  using FullRoom::FullRoom;

  void Run() {
    // Read before Prepare, which rejects every option that has not been read by then.
    const double joinBound = sizes("join-bound", 3), settle = sizes("settle", 3);
    Prepare();
    if (!report.findings.empty()) return;
    Flood();
    LateObject();
    crowd.Pump(settle);

    Bot& joiner = *crowd.Group(1, 1, "后来者").front();
    Greet(crowd, {&joiner}, 5);
    const double asked = crowd.Now();
    crowd.Say(joiner, JoinRoom{"arena"});
    // Waits for twice the bound, so that a slow answer is reported with its time. With a bound of
    // 3 s, an answer after 4 s is a long wait, and none after 6 s is no answer at all.
    crowd.PumpUntil([&] { return joiner.Answered(); }, 2 * joinBound);
    if (joiner.InRoom()) {
      Say(fmt::format("late joiner: in the room after {:.2f} s", joiner.joinedAt - asked));
      if (joiner.joinedAt - asked > joinBound)
        Find(fmt::format("the late joiner waited {:.1f} s for the room, above {} s", joiner.joinedAt - asked,
                         joinBound));
    } else if (joiner.refused) {
      Find(fmt::format("the late joiner was refused: {}", Describe(joiner.refused->reason)));
    } else {
      Find(fmt::format("the late joiner was neither let in nor told why within {:.0f} s", crowd.Now() - asked));
    }

    // Whatever the server keeps for late joiners, its members must have heard of too.
    crowd.Pump(joiner.InRoom() ? joinBound : 0);
    // The joiner is held to the same standard: it must know the victims' cars as well.
    std::vector<Bot*> everyone = victims;
    if (joiner.InRoom()) everyone.push_back(&joiner);
    for (Bot* victim : everyone) {
      const auto missing = std::count_if(victimObjects.begin(), victimObjects.end(),
                                         [&](ViewId view) { return !victim->objects.contains(view); });
      // Dividing a view by kViewsPerActor gives its owner, which tells the attackers' objects from
      // the cars.
      const auto theirs = std::count_if(victim->objects.begin(), victim->objects.end(),
                                        [&](ViewId view) { return attackerActors.contains(view / kViewsPerActor); });
      Say(fmt::format("{}: {} of the {} players' cars, {} of the attackers' {} objects", victim->nickname,
                      victimObjects.size() - missing, victimObjects.size(), theirs, sent));
      if (missing > 0)
        Find(fmt::format("{} is missing {} of the {} players' cars", victim->nickname, missing, victimObjects.size()));
      // Compares the whole sets, the attackers' objects included, so an object too many counts as
      // much as one too few. The joiner's set stands for what the server has kept, as it came
      // after the flood.
      if (joiner.InRoom() && victim->objects != joiner.objects)
        Find(
            fmt::format("{} knows {} objects, but a late joiner was given {}: the room's members and the server "
                        "disagree",
                        victim->nickname, victim->objects.size(), joiner.objects.size()));
    }
    CheckServer();
  }
};

/// F2: the same room, watching the server's memory while the attackers are in it and after they have left.
class MemoryAttack : public FullRoom {
 public:
  using FullRoom::FullRoom;

  void Run() {
    const double afterBound = sizes("after-mb", 64), bound = MemoryBound(), settle = sizes("settle", 3),
                 afterWait = sizes("after-wait", 5);
    Prepare();
    if (!report.findings.empty()) return;
    // Lets the server come to rest, so that the baseline does not include the work of seating the
    // victims.
    crowd.Pump(1);
    const double before = server.Megabytes();
    double peak = before;
    Flood();
    LateObject();
    crowd.Pump(settle, Sampler(peak));
    const double during = server.Megabytes();
    // Only asks for the closing; the pump below carries it out while the memory is still being
    // sampled.
    for (Bot* attacker : flood) crowd.Close(*attacker);
    crowd.Pump(afterWait, Sampler(peak));
    const double after = server.Megabytes();
    Say(fmt::format(
        "server memory: {:.0f} MB before, {:.0f} MB at the end of the attack (peak {:.0f}), {:.0f} MB "
        "{:.0f} s after the attackers left; bound {:.0f} MB{}",
        before, during, peak, after, afterWait, bound, server.StatedMegabytes() ? " (as the server states it)" : ""));
    if (peak > bound) Find(fmt::format("the server grew to {:.0f} MB, above its bound of {:.0f} MB", peak, bound));
    // Measured against the baseline and not the bound: from 40 MB before, anything above 104 MB
    // afterwards is a finding at the default of 64.
    if (after > before + afterBound)
      Find(fmt::format("the server kept {:.0f} MB after the attackers left, {:.0f} MB more than before", after,
                       after - before));
    CheckServer();
  }
};

/// F3: many rooms with the longest listed properties, renamed as often as the server allows, before lobby listeners.
class LobbyAttack : public Attack {
 public:
  using Attack::Attack;

  void Run() {
    const int roomCount = sizes.Count("rooms", 500), listenerCount = sizes.Count("listeners", 100),
              perAddress = sizes.Count("per-address", 4);
    // MemoryBound stands among these because it reads an option too, and the check that follows
    // must find it read.
    const double seconds = sizes("seconds", 10), renamesPerSecond = sizes("renames", 5),
                 listBound = sizes("list-bound", 5), greetingBound = sizes("greeting-bound", 2),
                 listKbps = sizes("list-kbps", 260), bound = MemoryBound();
    sizes.CheckAllKnown();

    std::vector<Bot*> creators = crowd.Group(roomCount, perAddress, "房");
    Greet(crowd, creators, 20);
    AskForRooms(
        crowd, creators,
        [](Bot& bot) {
          RoomOptions options{.maxPlayers = 16};
          // All six are listed as well as set, so each adds its long text to the room's entry in
          // the lobby.
          for (const char* key : {"RoomID", "Mode", "Map", "C0", "MasterName", "RoomName"}) {
            options.properties.Set(key, LongestText(bot.nickname));
            options.listedKeys.emplace_back(key);
          }
          return CreateRoom{LongestText(bot.nickname), options};
        },
        20);
    std::vector<Bot*> renamers;
    for (Bot* creator : creators)
      if (creator->InRoom() && renamers.size() < 5) renamers.push_back(creator);
    Say(fmt::format("{} rooms made of {} asked for, by connections from {} addresses",
                    CountOf(creators, [](const Bot& bot) { return bot.InRoom(); }), roomCount,
                    (roomCount + perAddress - 1) / std::max(perAddress, 1)));

    std::vector<Bot*> listeners = crowd.Group(listenerCount, perAddress, "听");
    Greet(crowd, listeners, 20);
    // Both are taken before the listeners enter the lobby, so the cost of their first lists is
    // part of the measurement.
    const double cpuBefore = server.CpuSeconds(), began = crowd.Now();
    for (Bot* listener : listeners) crowd.Say(*listener, JoinLobby{});
    double peak = server.Megabytes(), nextRename = began;
    int renames = 0;
    const auto sample = Sampler(peak);
    // Half way through, a new client knocks.
    Bot* newcomer = nullptr;
    double knocked = 0;
    crowd.Pump(seconds, [&] {
      sample();
      // The null test makes this happen once. The newcomer connects while the lists are flowing,
      // so its wait shows what the load costs someone new.
      if (!newcomer && crowd.Now() > began + seconds / 2) {
        newcomer = crowd.Group(1, 1, "新").front();
        knocked = crowd.Now();
      }
      if (renamers.empty() || crowd.Now() < nextRename) return;
      // Advances by a fixed step and not from the present time, so a slow turn is made up for in
      // the next ones, one rename each. Five a second gives steps of 0.2 s; rates below 0.1 are
      // raised to it, which avoids a division by zero.
      nextRename += 1 / std::max(renamesPerSecond, 0.1);
      // Takes the renamers in turn, so that five of them at the default rate each rename their
      // room about once a second.
      Bot& renamer = *renamers[renames % renamers.size()];
      // The running number makes every name a new one, so each request is a real change.
      crowd.Say(renamer, SetProperty{0, "RoomName", LongestText(fmt::format("{}改{}", renamer.nickname, renames++))});
    });
    // Processor seconds per second of the run, in other words cores kept busy: 15 s used within 10
    // s is 1.5.
    const double cpu = (server.CpuSeconds() - cpuBefore) / seconds, end = crowd.Now();

    std::vector<float> perSecond, megabytes;
    int silent = 0, stale = 0;
    for (const Bot* listener : listeners) {
      perSecond.push_back(static_cast<float>(listener->lists / seconds));
      megabytes.push_back(static_cast<float>(listener->bytesHeard / (1 << 20)));
      // Counts listeners without any list as well as those whose first one came after the bound.
      silent += listener->firstListAt < 0 || listener->firstListAt - began > listBound;
      // A listener that never had a list is left to the count above. With the defaults, stale
      // means that the last list came more than 5 s before the end.
      stale += listener->firstListAt >= 0 && listener->lastListAt < end - listBound;
    }
    // Judged by the median listener: 2.5 MB in 10 s is 2.5 * 1024 / 10 = 256 KB a second, just
    // within the default of 260.
    const double kbps = Of(megabytes).median * 1024 / seconds;
    Say(
        fmt::format("{} lobby listeners for {:.0f} s, {} renames: {:.1f} lists a second each (median), {:.0f} KB a "
                    "second each; the server used {:.2f} cores and at most {:.0f} MB (bound {:.0f} MB)",
                    listeners.size(), seconds, renames, Of(perSecond).median, kbps, cpu, peak, bound));
    if (kbps > listKbps) Find(fmt::format("a lobby listener was sent {:.0f} KB a second, above {} KB", kbps, listKbps));
    if (silent > 0)
      Find(fmt::format("{} of {} listeners heard no list within {} s", silent, listeners.size(), listBound));
    if (stale > 0)
      Find(fmt::format("{} of {} listeners heard no list in the last {} s, while rooms were being renamed", stale,
                       listeners.size(), listBound));
    if (peak > bound) Find(fmt::format("the server grew to {:.0f} MB, above its bound of {:.0f} MB", peak, bound));

    // Waits at least 10 s even when the bound is shorter, so a late greeting is reported with its
    // real delay. If it came during the pump above, this returns at once.
    Greet(crowd, {newcomer}, std::max(greetingBound, 10.0));
    const double waited = newcomer->Greeted() ? newcomer->greetedAt - knocked : crowd.Now() - knocked;
    Say(fmt::format("a new client that knocked half way through was {} after {:.2f} s",
                    newcomer->Greeted() ? "greeted" : "still not greeted", waited));
    if (!newcomer->Greeted() || waited > greetingBound)
      Find(fmt::format("a new client waited {:.1f} s for its greeting, above {} s", waited, greetingBound));
    CheckServer();
  }
};

/// F4: ordinary players streaming their cars as the game does, and beside them connections that stream as fast as
/// the server lets one client. The abusers have a thread of their own, so that what they send each other does not
/// hold up the players' side of the measurement.
class StreamAttack : public Attack {
 public:
  using Attack::Attack;

  void Run() {
    const int playerCount = sizes.Count("players", 500), roomSize = sizes.Count("room-size", 16),
              abuserCount = sizes.Count("abusers", 64), perAddress = sizes.Count("per-address", 4);
    const double rate = sizes("rate", 10), abuseRate = sizes("abuse-rate", 250), seconds = sizes("seconds", 10),
                 extraMs = sizes("extra-ms", 15), shareDrop = sizes("share-drop", 0.01);
    sizes.CheckAllKnown();

    // The two atomics carry the signals between the threads. Here -1 means that the abusers are
    // still being seated; below, abuse switches their streaming on.
    std::atomic<int> abusersSeated = -1;
    std::atomic<bool> abuse = false;
    // Declared after the atomics it refers to, so that it is destroyed, and thereby joined, before
    // they are.
    std::jthread abusers([&](const std::stop_token& stop) {
      // A Crowd has no locks, so this thread needs one of its own and must not touch the players'.
      Crowd gang(server.port);
      const std::vector<Bot*> group = gang.Group(abuserCount, perAddress, "刷");
      Greet(gang, group, 30);
      Seat(gang, group, 32, "刷", nullptr);
      abusersSeated = CountOf(group, [](const Bot& bot) { return bot.InRoom(); });
      std::vector<Sender> senders;
      for (Bot* abuser : group)
        if (abuser->InRoom()) senders.push_back({abuser, 0, 1 / abuseRate});
      // The time limit is far beyond any run; the stop request is what ends this.
      gang.PumpUntil([&] { return stop.stop_requested(); }, 1e9,
                     [&] {
                       // While the abusers are held back, their next sending time follows the
                       // clock, so they start the second phase without a backlog to catch up on.
                       // Their states carry phase 2, which is neither of the measured phases.
                       if (abuse)
                         Send(gang, senders, 2, nullptr);
                       else
                         for (Sender& sender : senders) sender.next = gang.Now();
                     });
    });

    const std::vector<Bot*> players = crowd.Group(playerCount, perAddress, "玩家");
    const int greeted = Greet(crowd, players, 30);
    Seat(crowd, players, roomSize, "路", &audience);
    // The abusers' seating is load as well, so the measurement of the players alone does not begin
    // before it is done or a minute has passed.
    crowd.PumpUntil([&] { return abusersSeated >= 0; }, 60);
    Say(
        fmt::format("{} players ({} greeted, {} seated) in rooms of {}, {} states a second; {} abusers ({} seated) in "
                    "rooms of 32, {} states a second",
                    playerCount, greeted, CountOf(players, [](const Bot& bot) { return bot.InRoom(); }), roomSize, rate,
                    abuserCount, abusersSeated.load(), abuseRate));

    crowd.onStream = [this](Bot&, StreamState&& state) {
      // Picks out the car states that State builds: view index 1, with the phase first and the
      // time of sending third. Both places must change together.
      if (state.values.size() < 3 || state.view % kViewsPerActor != 1) return;
      const auto* phase = std::get_if<int32_t>(&state.values[0]);
      const auto* sentAt = std::get_if<int32_t>(&state.values[2]);
      if (!phase || !sentAt || *phase < 0 || *phase >= 2) return;
      // The phase comes from the state itself, so one that arrives after the switch still counts
      // where it was sent. Sender and receiver share one Crowd, so the two times are on the same
      // clock.
      phases[*phase].delaysMs.push_back(static_cast<float>((Micros(crowd) - *sentAt) / 1000.0));
    };
    std::vector<Sender> senders;
    for (Bot* player : players)
      if (player->InRoom()) senders.push_back({player, 0, 1 / rate});
    for (const int phase : {0, 1}) {
      abuse = phase == 1;
      // Spreads the first sendings evenly over one period to avoid a common burst: 500 players at
      // 10 a second start 0.2 ms apart.
      for (size_t i = 0; i < senders.size(); ++i)
        senders[i].next = crowd.Now() + senders[i].period * i / senders.size();
      const double end = crowd.Now() + seconds;
      // The extra second sends nothing and lets states that are still under way arrive.
      crowd.Pump(seconds + 1, [&] {
        if (crowd.Now() < end) Send(crowd, senders, phase, &phases[phase].expected);
      });
    }
    abusers.request_stop();
    abusers.join();

    for (const int phase : {0, 1}) {
      const Percentiles delay = Of(phases[phase].delaysMs);
      // If nothing was expected, the share is 0 and not a division by zero.
      const double share = phases[phase].expected ? phases[phase].delaysMs.size() / phases[phase].expected : 0;
      Say(fmt::format("{}: players received {:.1f}% of their states, delay median {:.1f} ms, p99 {:.1f} ms",
                      phase == 0 ? "alone" : "beside the abusers", 100 * share, delay.median, delay.p99));
      phases[phase].share = share;
      phases[phase].p99 = delay.p99;
    }
    // Compared with the first phase and not with a fixed figure, so the speed of the machine
    // largely cancels out.
    if (phases[1].p99 > phases[0].p99 + extraMs)
      Find(fmt::format("the abusers raised the players' p99 relay delay from {:.1f} to {:.1f} ms", phases[0].p99,
                       phases[1].p99));
    // The default of 0.01 is one percentage point: from 99.5% alone, the share may fall to 98.5%.
    if (phases[1].share < phases[0].share - shareDrop)
      Find(fmt::format("beside the abusers the players received {:.1f}% of their states, against {:.1f}% alone",
                       100 * phases[1].share, 100 * phases[0].share));
    CheckServer();
  }

 private:
  struct Phase {
    std::vector<float> delaysMs;
    double expected = 0;  ///< receipts, had every state reached every other member
    double share = 0, p99 = 0;
  };
  // Here next is the Crowd's time at which the coming state is due, and period the seconds between
  // two states.
  struct Sender {
    Bot* bot;
    double next, period;
    int32_t count = 0;
  };

  // Microseconds, starting over every 2000 s so that they fit an int32_t, which ends near 2.147e9.
  static int32_t Micros(const Crowd& crowd) { return static_cast<int32_t>(std::fmod(crowd.Now() * 1e6, 2e9)); }

  /// Rooms of `size` from the group in turn, each with one car per member; `audience` gets each one's listeners.
  static void Seat(Crowd& crowd, const std::vector<Bot*>& group, int size, const std::string& name,
                   std::map<const Bot*, int>* audience) {
    // The size has to be above zero, as it is also the step. The last room takes what is left: 500
    // players in rooms of 16 fill 31 and leave 4 for another.
    for (size_t first = 0; first < group.size(); first += size) {
      const std::vector<Bot*> room(group.begin() + first, group.begin() + std::min(group.size(), first + size));
      const std::string roomName = fmt::format("{}{}", name, first / size);
      // Waits for the answer before the others ask, since they can join only a room that exists.
      AskForRooms(
          crowd, {room.front()},
          [&](Bot&) {
            return CreateRoom{roomName, {.maxPlayers = size}};
          },
          10);
      AskForRooms(
          crowd, std::vector<Bot*>(room.begin() + 1, room.end()), [&](Bot&) { return JoinRoom{roomName}; }, 10);
      for (Bot* bot : room) {
        if (!bot->InRoom()) continue;
        crowd.Say(*bot, Object(*bot, 1, 6));
        // Counted after the joins were answered, and without the bot itself: a full room of 16
        // gives each member 15 listeners.
        if (audience) (*audience)[bot] = CountOf(room, [](const Bot& each) { return each.InRoom(); }) - 1;
      }
    }
    crowd.Pump(1);
  }

  /// A car's state as the game sends it: about sixty inputs, settings and figures, here led by the phase, a count
  /// and the time of sending.
  static StreamState State(const Crowd& crowd, const Bot& bot, int phase, int32_t count) {
    // Has to be the view of the car that Seat created with index 1.
    StreamState state{bot.actor * kViewsPerActor + 1, {phase, count, Micros(crowd)}};
    for (int i = 0; i < 40; ++i) state.values.emplace_back(0.5f * static_cast<float>(i));
    for (int i = 0; i < 12; ++i) state.values.emplace_back(i % 2 == 0);
    state.values.emplace_back(Vec3(1, 2, 3));
    state.values.emplace_back(kIdentity);
    state.values.emplace_back(Vec3(4, 5, 6));
    return state;
  }

  /// Whatever each sender is due to send; `expected` counts the receipts that should follow.
  void Send(Crowd& from, std::vector<Sender>& senders, int phase, double* expected) {
    const double time = from.Now();
    for (Sender& sender : senders) {
      // Catches up after a slow turn, but with at most eight states per sender. One that is 40 ms
      // behind at 250 a second owes about ten: eight go now and the rest stay due for the next
      // call.
      for (int burst = 0; sender.next <= time && burst < 8; ++burst) {
        sender.next += sender.period;
        from.Stream(*sender.bot, State(from, *sender.bot, phase, ++sender.count));
        // A state from a member of a full room of 16 adds 15 receipts. The abusers pass null and
        // so never touch audience, which belongs to the players' thread.
        if (expected) *expected += audience[sender.bot];
      }
    }
  }

  std::map<const Bot*, int> audience;
  // Index 0 is the players alone, index 1 the players beside the abusers.
  Phase phases[2];
};

/// F5: one address takes every connection and room that it can; another player must still get in and play.
class PlacesAttack : public Attack {
 public:
  using Attack::Attack;

  void Run() {
    const int connections = sizes.Count("connections", 2048), roomCount = sizes.Count("rooms", 500);
    const double greetingBound = sizes("greeting-bound", 3), idleSeconds = sizes("idle-seconds", 0);
    sizes.CheckAllKnown();

    // Using the count as the number per address puts all of them on a single one.
    std::vector<Bot*> squatters = crowd.Group(connections, connections, "占");
    const int greeted = Greet(crowd, squatters, 20);
    std::vector<Bot*> creators;
    for (Bot* squatter : squatters)
      if (squatter->Greeted() && static_cast<int>(creators.size()) < roomCount) creators.push_back(squatter);
    AskForRooms(
        crowd, creators,
        [](Bot& bot) {
          return CreateRoom{bot.nickname, {.maxPlayers = 16}};
        },
        20);
    const int rooms = CountOf(creators, [](const Bot& bot) { return bot.InRoom(); });
    Say(fmt::format("one address asked for {} connections and {} rooms: {} greeted, {} rooms made", connections,
                    roomCount, greeted, rooms));

    // A new group always opens a new address, so limits that apply per address are not yet used up
    // for this player.
    Bot& player = *crowd.Group(1, 1, "玩家").front();
    const double knocked = crowd.Now();
    Greet(crowd, {&player}, std::max(greetingBound, 10.0));
    if (!player.Greeted()) {
      Find(fmt::format("a player from another address was not greeted within {:.0f} s", crowd.Now() - knocked));
    } else {
      Say(fmt::format("a player from another address was greeted after {:.2f} s", player.greetedAt - knocked));
      if (player.greetedAt - knocked > greetingBound)
        Find(fmt::format("a player from another address waited {:.1f} s for its greeting", player.greetedAt - knocked));
      AskForRooms(
          crowd, {&player},
          [](Bot&) {
            return CreateRoom{"ours", {.maxPlayers = 16}};
          },
          5);
      if (player.refused) Find(fmt::format("that player could not make a room: {}", Describe(player.refused->reason)));
      Bot& friendly = *crowd.Group(1, 1, "朋友").front();
      Greet(crowd, {&friendly}, std::max(greetingBound, 10.0));
      AskForRooms(
          crowd, {&friendly}, [](Bot&) { return JoinRoom{"ours"}; }, 5);
      // Judged only when the first player has a room, as a failed join would otherwise say nothing
      // about joining.
      if (player.InRoom() && !friendly.InRoom()) Find("a second player could not join the first one's room");
    }

    // Off by default, since the option is 0 unless given. It counts squatters that are open
    // without a room, whether or not they were greeted.
    if (idleSeconds > 0) {
      crowd.Pump(idleSeconds);
      const int idle = CountOf(squatters, [](const Bot& bot) { return bot.Open() && !bot.InRoom(); });
      Say(fmt::format("{} connections that never joined anything were still open after {:.0f} s", idle, idleSeconds));
      if (idle > 0) Find(fmt::format("{} idle connections were kept for {:.0f} s", idle, idleSeconds));
    }
    CheckServer();
  }
};

template <class Run>
AbuseReport Play(const std::string& attack, const Options& options, std::ostream* progress) {
  // Comes before the attack, which keeps a reference to it.
  Sizes sizes(attack, options);
  Run run(sizes, progress);
  run.Run();
  // The report is a member of a local object and would be copied without the move.
  return std::move(run.report);
}

}  // namespace

// The name is matched exactly, and an unknown one throws before any server is started.
AbuseReport Abuse(const std::string& attack, const Options& options, std::ostream* progress) {
  if (attack == "snapshot") return Play<SnapshotAttack>(attack, options, progress);
  if (attack == "memory") return Play<MemoryAttack>(attack, options, progress);
  if (attack == "lobby") return Play<LobbyAttack>(attack, options, progress);
  if (attack == "streams") return Play<StreamAttack>(attack, options, progress);
  if (attack == "places") return Play<PlacesAttack>(attack, options, progress);
  throw std::runtime_error(fmt::format("There is no attack \"{}\".", attack));
}

}  // namespace carbox::stress
