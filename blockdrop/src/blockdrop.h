// blockdrop's globals and routines, all defined in main.cpp. The game itself needs no
// header; this one lets the tests and the benchmark reach the same names, and main.cpp
// includes it so that the compiler checks both agree.
#pragma once

#include <SDL/SDL.h>

#include <atomic>
#include <cstdint>

// A one-byte value that the event loop and the tick share without a lock: each read and
// write is whole, with no ordering beyond that (relaxed), so there is no data race. Relaxed
// loads and stores are plain instructions on any ARM; a read-modify-write is not (afterTick).
template <typename T>
class Shared {
 public:
  constexpr Shared(T value) : value_(value) {}
  Shared(const Shared&) = delete;
  operator T() const { return value_.load(std::memory_order_relaxed); }
  Shared& operator=(T value) {
    value_.store(value, std::memory_order_relaxed);
    return *this;
  }

 private:
  std::atomic<T> value_;
};
static_assert(sizeof(Shared<Uint8>) == 1);
using SharedFlag = Shared<Uint8>;
using SharedStep = Shared<Sint8>;

// ---- Wells and pieces --------------------------------------------------------------------
extern Uint8 pan[432];           // two wells of 18 rows x 12 cells, well p at 216 * p
extern Uint8 block[4];           // block[2p]: player p's current kind, block[2p+1]: next kind
extern Sint8 rotate[2];          // rotation of the current piece, 0 to 3
extern Sint16 mx[2], my[2];      // playing column; fall position in fiftieths of a row
extern Sint16 ox[2], oy[2];      // mx and my at the start of the current tick
extern const Sint8 _Block[224];  // 7 kinds x 4 rotations x 4 cells x (dx, dy)

void ClearWells();
void NewBlock(Uint8 p);
int CheckMove(Uint8 p);
void RotateBlock(Uint8 p);
int CheckDown(Uint8 p);
int DeleteLine(Uint8 p);

// ---- Pad input -----------------------------------------------------------------------------
extern SharedFlag isUPkey, isUPLEFTkey, isLEFTkey, isDOWNLEFTkey, isDOWNkey, isDOWNRIGHTkey,
    isRIGHTkey, isUPRIGHTkey, isStartKey, isSelectKey, isLkey, isRkey, isAkey, isBkey, isXkey,
    isYkey, isVolUPkey, isVolDOWNkey, isENTERkey;
extern SharedStep moveX, moveY;  // player 0: column step per tick; 1 soft drop, -1 rotate
extern Sint8 _wayIs;             // direction mode: 0 four-way, 1 eight-way, 2 sixteen-way

void InitStick(int mode);
void KeyDown(SDL_Event event);
void KeyUp(SDL_Event event);
void KeyDown4();
void KeyDown8();
void KeyDown16();

// ---- Drawing and built-in pictures ---------------------------------------------------------
extern SDL_Surface *screen, *image, *back, *digit, *Kerv;
extern Uint8 _dig_width, _dig_height;
extern const Uint8 _SX[2];
extern const Uint16 _pos_nextX[2];

// Where start-up finds a built-in picture's bytes; a test may point one at broken bytes.
struct BuiltInPicture {
  const unsigned char* bytes;
  Uint32 size;
};
extern BuiltInPicture tilesPicture, backPicture, digitsPicture, badgePicture;

Uint16 _565(Uint8 r, Uint8 g, Uint8 b);
void FillRec(SDL_Surface* surface, Sint16 x, Sint16 y, Uint16 w, Uint16 h, Uint16 colour);
void PutSurface(SDL_Surface* src, SDL_Surface* dst, Sint16 sx, Sint16 sy, Sint16 dx, Sint16 dy,
                Uint16 w, Uint16 h);
SDL_Surface* DecodePicture(const BuiltInPicture& picture);
void SetDigit(Uint8 width, Uint8 height);
void PutDigit(Uint32 value, int count, Sint16 x, Sint16 y);
void PutKerv(Sint16 x, Sint16 y);
void PutNext();
void DrawPan();

// ---- Start-up, tick, events and exit --------------------------------------------------------
extern SharedFlag done;
extern Uint8 _timer;               // tick period in milliseconds
extern Sint8 _VOLUME;              // mixer volume, 0 to 127
extern SharedStep moveX2, moveY2;  // player 1: column step per tick; 1 soft drop

int Init();
void Start();
Uint32 DrawSet(Uint32 interval);
void StartTick();
void StopTick();
void HandleEvent(const SDL_Event& event);
void EventLoop();
void Quit();
int RunBlockdrop();  // everything main does
