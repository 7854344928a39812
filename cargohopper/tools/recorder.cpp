// Plays cargohopper by script for scripts/record-games: the program itself (its command line
// too, so `--record FILE` records the run), with a player who looks at the game between
// frames and queues pad events. Two plays:
// - the screens (default): the first splash runs out, START cuts the second short, the score
//   table and back, a game whose trucks all fall and crash, a name entered, and "Quit" with
//   the closing picture cut short;
// - `--play delivery`: a game whose pilot flies level 1's route, landing gently on each
//   pickup and delivery platform, through the stargate, and closes the window a few frames
//   into level 2.
#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <queue>
#include <vector>

#include "end_screens.h"
#include "flight.h"
#include "frame_loop.h"
#include "frame_screens.h"
#include "game_state.h"
#include "handheld.h"
#include "harness.h"
#include "level.h"
#include "screen_stack.h"
#include "startup.h"
#include "truck_reach.h"

namespace {

// What the player does on a screen: after `after` frames on top, a tap of each button in
// turn, `gap` frames apart.
struct Visit {
  ScreenHandler screen;
  int after;
  std::vector<int> taps;
};

// Every visit in order; a screen not listed next is waited out.
const std::vector<Visit> script = {
    {SplashTwoScreen, 30, {START}},
    {MenuScreen, 20, {DOWN, A}},  // "Scores"
    {ScoresScreen, 40, {A}},
    {MenuScreen, 20, {UP, A}},  // "Start Game": every truck falls and crashes
    {NameEntryScreen, 30, {UP, UP, RIGHT, DOWN, RIGHT, UP, START}},
    {MenuScreen, 20, {DOWN, DOWN, A}},  // "Quit"
    {OutroScreen, 60, {START}},
};
constexpr int Gap = 8;  // frames between taps: longer than the menu's repeat

size_t visit = 0;
int framesOnTop = 0;
size_t tap = 0;
int release = -1;
ScreenHandler lastTop = nullptr;

void Act() {
  if (release >= 0) {
    ReleasePad(release);
    release = -1;
  }
  const ScreenHandler top = topScreen ? topScreen->handler : nullptr;
  framesOnTop = top == lastTop ? framesOnTop + 1 : 0;
  lastTop = top;
  if (visit >= script.size() || top != script[visit].screen) return;
  const Visit& v = script[visit];
  if (framesOnTop < v.after || (framesOnTop - v.after) % Gap != 0) return;
  PressPad(v.taps[tap]);
  release = v.taps[tap];
  if (++tap == v.taps.size()) {
    tap = 0;
    ++visit;
  }
}

// The pacer's sleep, once a frame: the player acts, then the sleep happens.
void SleepAndPlay(Uint32 ms) {
  Act();
  DefaultSystemSeam.delay(ms);
}

// The delivery play: menu taps, then a pilot on the flight screen.

// Buttons the pilot holds now; the difference to the wanted set goes out as events.
bool held[PadStateSize] = {};

void Hold(const bool (&want)[PadStateSize]) {
  for (int b = 0; b < PadStateSize; ++b) {
    if (want[b] == held[b]) continue;
    PushPadEvent(b, want[b]);
    held[b] = want[b];
  }
}

// A route over the level's truck positions, away from the rock where the cave allows.
struct Route {
  std::vector<int> cells;  // y * width + x, from the start to the goal
  size_t at = 0;           // the cell the truck was last nearest to
};

ReachMap reach;
std::vector<int> clearance;  // steps from each position to the nearest one that crashes

// Breadth-first distance of every position to a crashing one.
void MapClearance() {
  const int w = reach.width, h = reach.height;
  clearance.assign(w * h, -1);
  std::queue<int> open;
  for (int i = 0; i < w * h; ++i) {
    if (!reach.crashFree[i]) {
      clearance[i] = 0;
      open.push(i);
    }
  }
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    const int x = at % w, y = at / w;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (!reach.Inside(n[0], n[1]) || clearance[n[1] * w + n[0]] >= 0) continue;
      clearance[n[1] * w + n[0]] = clearance[at] + 1;
      open.push(n[1] * w + n[0]);
    }
  }
}

// Cheapest crash-free route: each step costs more the nearer it passes the rock.
Route PlanRoute(int fromX, int fromY, int toX, int toY) {
  constexpr int WantedClearance = 12;
  const int w = reach.width, cells = reach.width * reach.height;
  std::vector<int> cost(cells, -1), previous(cells, -1);
  using Entry = std::pair<int, int>;  // cost, cell
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  const int from = fromY * w + fromX, to = toY * w + toX;
  cost[from] = 0;
  open.push({0, from});
  while (!open.empty()) {
    const auto [c, at] = open.top();
    open.pop();
    if (c != cost[at]) continue;
    if (at == to) break;
    const int x = at % w, y = at / w;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (!reach.Free(n[0], n[1])) continue;
      const int cell = n[1] * w + n[0];
      const int step = 1 + 4 * std::max(0, WantedClearance - clearance[cell]);
      if (cost[cell] >= 0 && cost[cell] <= c + step) continue;
      cost[cell] = c + step;
      previous[cell] = at;
      open.push({c + step, cell});
    }
  }
  Route route;
  for (int cell = to; cell >= 0; cell = previous[cell]) route.cells.push_back(cell);
  std::reverse(route.cells.begin(), route.cells.end());
  return route;
}

// Thruster for one axis: the speed is steered towards `wanted`; `pull` is what the axis
// gains each frame without thrust (gravity, or nothing sideways).
int Thruster(float speed, float wanted, float pull, int less, int more) {
  const double next = speed + pull;
  if (next > wanted + ThrustStep / 2) return less;
  if (next < wanted - ThrustStep / 2) return more;
  return -1;
}

// The speed wanted along one axis: towards the aim, slower as it nears, at most `limit`.
float Towards(float distance, float limit) { return std::clamp(distance * 0.04f, -limit, limit); }

enum class Leg { Cruise, Settle, Descend, Landed };
Leg leg = Leg::Cruise;
Route route;
int legGoal = -1;  // the target the current route leads to; -1 before the first
int waited = 0;    // frames standing on a platform
int approachX = 0, approachY = 0;
constexpr int ApproachHeight = 10;    // truck rows above the landing rows where the gear goes down
constexpr float DescentSpeed = 0.3f;  // well below LandingMaxFall

// Where the next route ends: above the target platform's middle, or inside the stargate.
void ChooseGoal() {
  if (target > 0) {
    const int k = target - 1;
    approachX =
        (FirstLandingColumn(platformX[k]) + LastLandingColumn(platformX[k], platformWidth[k])) / 2;
    approachY = FirstLandingRow(platformY[k]) - ApproachHeight;
    return;
  }
  // The first reachable position well inside the stargate's window.
  for (int y = 0; y < reach.height; ++y) {
    for (int x = 0; x < reach.width; ++x) {
      if (InStargateWindow(x, y) && InStargateWindow(x - 2, y - 2) &&
          InStargateWindow(x + 2, y + 2) && reach.Reached(x, y)) {
        approachX = x;
        approachY = y;
        return;
      }
    }
  }
}

// One frame of the pilot: the buttons to hold while the truck flies level 1.
void Pilot(bool (&want)[PadStateSize]) {
  const int x = static_cast<int>(std::lround(truck->x)),
            y = static_cast<int>(std::lround(truck->y));
  ++waited;
  if (leg == Leg::Landed || landedOn > 0) {
    if (leg != Leg::Landed) {
      leg = Leg::Landed;
      waited = 0;
    }
    if (waited > 30) {  // the cargo has changed hands: take off
      want[UP] = true;
      if (landedOn == 0) {
        leg = Leg::Cruise;
        legGoal = -1;
      }
    }
    return;
  }
  if (legGoal != target) {
    ChooseGoal();
    route = PlanRoute(x, y, approachX, approachY);
    legGoal = target;
    leg = Leg::Cruise;
  }
  float wantX = 0, wantY = 0;
  if (leg == Leg::Cruise) {
    // The nearest route cell from where the truck last was, then a point further on.
    const int w = reach.width;
    auto distance = [&](size_t i) {
      return std::hypot(route.cells[i] % w - truck->x, route.cells[i] / w - truck->y);
    };
    for (size_t i = route.at; i < route.cells.size() && i < route.at + 20; ++i) {
      if (distance(i) < distance(route.at)) route.at = i;
    }
    const size_t ahead = std::min(route.at + 12, route.cells.size() - 1);
    const float aimX = static_cast<float>(route.cells[ahead] % w);
    const float aimY = static_cast<float>(route.cells[ahead] / w);
    const bool last = ahead == route.cells.size() - 1;
    wantX = Towards(aimX - truck->x, last ? 0.3f : 0.6f);
    wantY = Towards(aimY - truck->y, last ? 0.3f : 0.6f);
    if (last && std::fabs(aimX - truck->x) < 1 && std::fabs(aimY - truck->y) < 1 && target > 0) {
      leg = Leg::Settle;
    }
  } else if (leg == Leg::Settle) {
    wantX = Towards(approachX + 0.5f - truck->x, 0.2f);
    wantY = Towards(approachY + 0.5f - truck->y, 0.2f);
    if (std::fabs(truck->vx) < 0.01f && std::fabs(truck->vy) < 0.03f &&
        std::fabs(approachX + 0.5f - truck->x) < 1.5f) {
      want[A] = true;  // gear down: no more sideways thrust
      leg = Leg::Descend;
      return;
    }
  } else {
    wantY = DescentSpeed;
  }
  const int upDown = Thruster(truck->vy, wantY, truck->gravity, UP, DOWN);
  if (upDown >= 0) want[upDown] = true;
  if (!gearDown) {
    const int side = Thruster(truck->vx, wantX, 0, LEFT, RIGHT);
    if (side >= 0) want[side] = true;
  }
}

constexpr int Level2Frames = 40;  // flight frames of level 2 before the window closes
int level2Frames = 0;

void ActDelivery() {
  const ScreenHandler top = topScreen ? topScreen->handler : nullptr;
  framesOnTop = top == lastTop ? framesOnTop + 1 : 0;
  lastTop = top;
  bool want[PadStateSize] = {};
  if (top == SplashTwoScreen && framesOnTop == 30) want[START] = true;
  if (top == MenuScreen && framesOnTop == 20) want[A] = true;  // "Start Game"
  if (top == FlightScreen && currentLevel == 1) {
    if (reach.width == 0) {
      reach = MapReach(terrainImage, startX, startY);
      MapClearance();
    }
    Pilot(want);
  }
  if (top == FlightScreen && currentLevel == 2 && ++level2Frames == Level2Frames) {
    PushQuitEvent();
  }
  Hold(want);
}

void SleepAndDeliver(Uint32 ms) {
  ActDelivery();
  DefaultSystemSeam.delay(ms);
}

}  // namespace

int main(int argc, char** argv) {
  // `--play delivery` chooses the second play; the rest is the program's own command line.
  bool delivery = false;
  if (argc >= 3 && strcmp(argv[1], "--play") == 0 && strcmp(argv[2], "delivery") == 0) {
    delivery = true;
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
  }
  TakeDesktopOptions(argc, argv, "Cargohopper");
  systemSeam.delay = delivery ? SleepAndDeliver : SleepAndPlay;
  return RunCargohopper();
}
