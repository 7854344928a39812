// blockdrop: two players drop blocks side by side on one handheld. Player 0 plays the left
// well with the stick, player 1 the right well with A, B, X and Y. The main thread waits for
// the pad's events (the keyboard's on a desktop without one); a tick runs every 50 ms
// (handheld's tick loop: natively a thread of its own) and does all the game logic and all the
// drawing.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "bar_colours.h"
#include "blockdrop.h"
#include "handheld.h"
#include "key_colour.h"
#include "seams.h"
#include "start_up.h"
#include "tick_loop.h"

// iImage, iBack, iDigit and iKerv, each after its length (iImage_size ...).
#include "blockdrop_pictures.inc"

// =============================================================================================
// Wells and pieces
// =============================================================================================

Uint8 pan[432];
Uint8 block[4];
Sint8 rotate[2];
Sint16 mx[2], my[2];
Sint16 ox[2], oy[2];

constexpr int WellBytes = 216;  // 18 rows of 12 cells
constexpr int RowBytes = 12;
constexpr Uint8 Border = 10;
constexpr int RowUnits = 50;  // a row is 50 units of fall

// Kind k, rotation r, cell i: (dx, dy) at 2 * (16 * (k - 1) + 4 * r + i). Cells top row first;
// each rotation is a quarter turn counter-clockwise of the one before.
// clang-format off
const Sint8 _Block[224] = {
    // rotation 0          rotation 1           rotation 2           rotation 3
    0,0, 1,0, 2,0, 3,0,  1,0, 1,1, 1,2, 1,3,  0,0, 1,0, 2,0, 3,0,  1,0, 1,1, 1,2, 1,3,  // 1 I
    0,0, 1,0, 0,1, 1,1,  0,0, 1,0, 0,1, 1,1,  0,0, 1,0, 0,1, 1,1,  0,0, 1,0, 0,1, 1,1,  // 2 O
    0,0, 1,0, 2,0, 1,1,  0,0, 0,1, 1,1, 0,2,  1,0, 0,1, 1,1, 2,1,  1,0, 0,1, 1,1, 1,2,  // 3 T
    0,0, 1,0, 1,1, 2,1,  1,0, 0,1, 1,1, 0,2,  0,0, 1,0, 1,1, 2,1,  1,0, 0,1, 1,1, 0,2,  // 4 Z
    1,0, 2,0, 0,1, 1,1,  0,0, 0,1, 1,1, 1,2,  1,0, 2,0, 0,1, 1,1,  0,0, 0,1, 1,1, 1,2,  // 5 S
    0,0, 1,0, 2,0, 2,1,  0,0, 1,0, 0,1, 0,2,  0,0, 0,1, 1,1, 2,1,  1,0, 1,1, 0,2, 1,2,  // 6 J
    0,0, 1,0, 2,0, 0,1,  0,0, 0,1, 0,2, 1,2,  2,0, 0,1, 1,1, 2,1,  0,0, 1,0, 1,1, 1,2,  // 7 L
};
// clang-format on

namespace {

// The four (dx, dy) pairs of a kind in a rotation.
const Sint8* PieceCells(int kind, int rotation) {
  return &_Block[2 * (16 * (kind - 1) + 4 * rotation)];
}

// The pan byte of cell i of a piece at playing column x, fall position y.
Uint8& WellCell(int p, const Sint8* cells, int i, int x, int y) {
  const int row = y / RowUnits + cells[2 * i + 1] + 1;
  const int column = x + cells[2 * i] + 1;
  return pan[WellBytes * p + RowBytes * row + column];
}

void WritePiece(int p, int kind, int rotation, int x, int y, Uint8 value) {
  const Sint8* cells = PieceCells(kind, rotation);
  for (int i = 0; i < 4; ++i) WellCell(p, cells, i, x, y) = value;
}

// True when the four cells are free, looking in table order and stopping at the first taken
// one (border included).
bool PieceFits(int p, int kind, int rotation, int x, int y) {
  const Sint8* cells = PieceCells(kind, rotation);
  for (int i = 0; i < 4; ++i) {
    if (WellCell(p, cells, i, x, y) != 0) return false;
  }
  return true;
}

}  // namespace

void ClearWells() {
  for (Uint8& cell : pan) cell = 0;
  for (int p = 0; p < 2; ++p) {
    Uint8* well = &pan[WellBytes * p];
    for (int x = 0; x < RowBytes; ++x) well[x] = well[17 * RowBytes + x] = Border;
    for (int y = 0; y < 18; ++y) well[RowBytes * y] = well[RowBytes * y + 11] = Border;
  }
}

void NewBlock(Uint8 p) {
  // Three readings multiplied, wrapping at 32 bits.
  const Uint32 t1 = GetTicks(), t2 = GetTicks(), t3 = GetTicks();
  SeedRandom(t1 * t2 * t3);
  block[2 * p] = block[2 * p + 1];
  block[2 * p + 1] = static_cast<Uint8>(rand() % 7 + 1);
  rotate[p] = 0;
  mx[p] = 4;
  my[p] = 0;
}

int CheckMove(Uint8 p) { return PieceFits(p, block[2 * p], rotate[p], mx[p], my[p]) ? 1 : 0; }

void RotateBlock(Uint8 p) {
  const Sint8 previous = rotate[p];
  rotate[p] = previous + 1 > 3 ? 0 : previous + 1;
  if (!PieceFits(p, block[2 * p], rotate[p], mx[p], my[p])) rotate[p] = previous;
}

int CheckDown(Uint8 p) {
  my[p] += 1;
  const Sint8* cells = PieceCells(block[2 * p], rotate[p]);
  bool free = true;
  for (int i = 0; i < 4; ++i) free = free && WellCell(p, cells, i, mx[p], my[p]) == 0;
  if (free) {
    WritePiece(p, block[2 * p], rotate[p], mx[p], my[p], block[2 * p]);
    return 1;
  }
  // Lock where the piece stood when the tick began, in its current rotation, over whatever
  // those cells hold.
  WritePiece(p, block[2 * p], rotate[p], ox[p], oy[p], block[2 * p]);
  NewBlock(p);
  return 0;
}

int DeleteLine(Uint8 p) {
  if (p == 0) {
    moveY = 0;
  } else {
    moveY2 = 0;
  }
  Uint8* well = &pan[WellBytes * p];
  int full[16];
  int count = 0;
  for (int row = 1; row <= 16; ++row) {
    bool isFull = true;
    for (int x = 1; x <= 10; ++x) isFull = isFull && well[RowBytes * row + x] != 0;
    if (isFull) full[count++] = row;
  }
  for (int n = 0; n < count; ++n) {
    for (int x = 1; x <= 10; ++x) well[RowBytes * full[n] + x] = 0;
  }
  // Everything above each removed row moves down one row; row 1 also keeps its contents.
  for (int n = 0; n < count; ++n) {
    for (int k = full[n]; k >= 2; --k) {
      for (int x = 0; x < RowBytes; ++x) well[RowBytes * k + x] = well[RowBytes * (k - 1) + x];
    }
  }
  return count;
}

// =============================================================================================
// Pad input and direction modes
// =============================================================================================

SharedFlag isUPkey{0}, isUPLEFTkey{0}, isLEFTkey{0}, isDOWNLEFTkey{0}, isDOWNkey{0},
    isDOWNRIGHTkey{0}, isRIGHTkey{0}, isUPRIGHTkey{0}, isStartKey{0}, isSelectKey{0}, isLkey{0},
    isRkey{0}, isAkey{0}, isBkey{0}, isXkey{0}, isYkey{0}, isVolUPkey{0}, isVolDOWNkey{0},
    isENTERkey{0};
SharedStep moveX{0}, moveY{0};
Sint8 _wayIs = 1;

namespace {

// The flag of each pad code, in code order.
SharedFlag* const buttonFlags[PadButtonCount] = {
    &isUPkey,        &isUPLEFTkey, &isLEFTkey,    &isDOWNLEFTkey, &isDOWNkey,
    &isDOWNRIGHTkey, &isRIGHTkey,  &isUPRIGHTkey, &isStartKey,    &isSelectKey,
    &isLkey,         &isRkey,      &isAkey,       &isBkey,        &isXkey,
    &isYkey,         &isVolUPkey,  &isVolDOWNkey, &isENTERkey};

void RunDirectionMode() {
  switch (_wayIs) {
    case 0: KeyDown4(); break;
    case 1: KeyDown8(); break;
    case 2: KeyDown16(); break;
    default: break;
  }
}

}  // namespace

void InitStick(int mode) {
  OpenPad();  // also: the keyboard in its place, without one
  _wayIs = static_cast<Sint8>(mode);
}

void KeyDown(SDL_Event event) {
  const int code = event.jbutton.button;
  if (code < PadButtonCount) *buttonFlags[code] = 1;
  RunDirectionMode();
}

void KeyUp(SDL_Event event) {
  const int code = event.jbutton.button;
  if (code < PadButtonCount) *buttonFlags[code] = 0;
  switch (code) {
    case LEFT:
    case RIGHT: moveX = 0; break;
    case UP:
    case DOWN: moveY = 0; break;
    case UPLEFT:
    case UPRIGHT:
    case DOWNLEFT:
    case DOWNRIGHT:
      moveX = 0;
      moveY = 0;
      break;
    default: break;
  }
  RunDirectionMode();
}

// Straight directions only; a later assignment overrides an earlier one.
void KeyDown4() {
  if (isRIGHTkey) moveX = 1;
  if (isLEFTkey) moveX = -1;
  if (isUPkey) moveY = -1;
  if (isDOWNkey) moveY = 1;
}

void KeyDown8() {
  if (isLEFTkey) moveX = -1;
  if (isRIGHTkey) moveX = 1;
  if (isUPkey) moveY = -1;
  if (isDOWNkey) moveY = 1;
  if (isUPLEFTkey) moveX = -1, moveY = -1;
  if (isDOWNLEFTkey) moveX = -1, moveY = 1;
  if (isUPRIGHTkey) moveX = 1, moveY = -1;
  if (isDOWNRIGHTkey) moveX = 1, moveY = 1;
}

void KeyDown16() {
  struct Pair {
    const SharedFlag& straight;
    const SharedFlag& diagonal;
    Sint8 x, y;
  };
  const Pair pairs[8] = {{isRIGHTkey, isUPRIGHTkey, 2, -1}, {isRIGHTkey, isDOWNRIGHTkey, 2, 1},
                         {isLEFTkey, isUPLEFTkey, -2, -1},  {isLEFTkey, isDOWNLEFTkey, -2, 1},
                         {isUPkey, isUPLEFTkey, -1, -2},    {isUPkey, isUPRIGHTkey, 1, -2},
                         {isDOWNkey, isDOWNLEFTkey, -1, 2}, {isDOWNkey, isDOWNRIGHTkey, 1, 2}};
  for (const Pair& pair : pairs) {
    if (pair.straight && pair.diagonal) {
      moveX = pair.x;
      moveY = pair.y;
      return;
    }
  }
  if (isRIGHTkey) moveX = 2;
  if (isLEFTkey) moveX = -2;
  if (isUPkey) moveY = -2;
  if (isDOWNkey) moveY = 2;
  if (isUPLEFTkey) moveX = -2, moveY = -2;
  if (isUPRIGHTkey) moveX = 2, moveY = -2;
  if (isDOWNLEFTkey) moveX = -2, moveY = 2;
  if (isDOWNRIGHTkey) moveX = 2, moveY = 2;
}

// =============================================================================================
// Drawing and built-in pictures
// =============================================================================================

SDL_Surface *screen, *image, *back, *digit, *Kerv;
Uint8 _dig_width, _dig_height;
const Uint8 _SX[2] = {10, 187};
const Uint16 _pos_nextX[2] = {95, 275};

BuiltInPicture tilesPicture = {iImage, iImage_size};
BuiltInPicture backPicture = {iBack, iBack_size};
BuiltInPicture digitsPicture = {iDigit, iDigit_size};
BuiltInPicture badgePicture = {iKerv, iKerv_size};

Uint16 _565(Uint8 r, Uint8 g, Uint8 b) {
  return static_cast<Uint16>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

void FillRec(SDL_Surface* surface, Sint16 x, Sint16 y, Uint16 w, Uint16 h, Uint16 colour) {
  SDL_Rect rect = {x, y, w, h};
  SDL_FillRect(surface, &rect, colour);
}

void PutSurface(SDL_Surface* src, SDL_Surface* dst, Sint16 sx, Sint16 sy, Sint16 dx, Sint16 dy,
                Uint16 w, Uint16 h) {
  SDL_Rect from = {sx, sy, w, h};
  SDL_Rect to = {dx, dy, w, h};
  SDL_UpperBlit(src, &from, dst, &to);
}

// PNG pictures go through SDL_image, BMP pictures through SDL itself; null when the bytes
// do not decode.
SDL_Surface* DecodePicture(const BuiltInPicture& picture) {
  SDL_RWops* rw = SDL_RWFromConstMem(picture.bytes, static_cast<int>(picture.size));
  if (!rw) return nullptr;
  const bool isBmp = picture.size >= 2 && picture.bytes[0] == 'B' && picture.bytes[1] == 'M';
  return isBmp ? SDL_LoadBMP_RW(rw, 1) : IMG_Load_RW(rw, 1);
}

namespace {

SDL_Surface* DecodeKeyed(const BuiltInPicture& picture) {
  SDL_Surface* surface = DecodePicture(picture);
  if (surface) SDL_SetColorKey(surface, SDL_SRCCOLORKEY, keyGreenPixel);
  return surface;
}

// The tick blits the tiles and the background every 50 ms. Decoded, they are 24-bit, and
// SDL would convert every pixel of every blit; in the screen's format the background's blit
// is a copy. A keyed picture keeps its key, run-length encoded: a keyed picture in the
// screen's format without it blits slower than the 24-bit one. Frees the decoded picture;
// null when there is none or it does not convert.
SDL_Surface* InScreenFormat(SDL_Surface* decoded) {
  if (!decoded) return nullptr;
  SDL_Surface* converted = DisplayFormat(decoded);  // carries the key over, mapped
  if (converted && (decoded->flags & SDL_SRCCOLORKEY)) {
    SDL_SetColorKey(converted, SDL_SRCCOLORKEY | SDL_RLEACCEL, converted->format->colorkey);
  }
  SDL_FreeSurface(decoded);
  return converted;
}

}  // namespace

void SetDigit(Uint8 width, Uint8 height) {
  _dig_width = width;
  _dig_height = height;
  if (digit) SDL_FreeSurface(digit);
  digit = DecodeKeyed(digitsPicture);
}

void PutDigit(Uint32 value, int count, Sint16 x, Sint16 y) {
  for (int i = 0; i < count; ++i) {
    const int d = static_cast<int>(value % 10);
    PutSurface(digit, screen, static_cast<Sint16>(d * _dig_width), 0,
               static_cast<Sint16>(x + (count - 1 - i) * _dig_width), y, _dig_width, _dig_height);
    value /= 10;
  }
}

void PutKerv(Sint16 x, Sint16 y) {
  if (Kerv) SDL_FreeSurface(Kerv);
  Kerv = DecodeKeyed(badgePicture);
  PutSurface(Kerv, screen, 0, 0, x, y, 50, 10);
}

void PutNext() {
  for (int p = 0; p < 2; ++p) {
    const int kind = block[2 * p + 1];
    const Sint8* cells = PieceCells(kind, 0);
    for (int i = 0; i < 4; ++i) {
      PutSurface(image, screen, static_cast<Sint16>(15 * kind - 15), 0,
                 static_cast<Sint16>(_pos_nextX[p] + 12 * cells[2 * i]),
                 static_cast<Sint16>(5 + 12 * cells[2 * i + 1]), 15, 15);
    }
  }
}

void DrawPan() {
  PutSurface(back, screen, 0, 0, 0, 0, 320, 240);
  for (int p = 0; p < 2; ++p) {
    const Uint8* well = &pan[WellBytes * p];
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 10; ++c) {
        const int v = well[RowBytes * (r + 1) + c + 1];
        if (v == 0) continue;
        PutSurface(image, screen, static_cast<Sint16>(15 * v - 15), 0,
                   static_cast<Sint16>(_SX[p] + 12 * c), static_cast<Sint16>(38 + 12 * r), 15, 15);
      }
    }
  }
  // The bevels of the last column and the bottom row reach over the frame bars. The right
  // well's bottom bar is repainted to x 309, where the corner cell's bevel ends.
  Uint16 bar[2];
  for (int p = 0; p < 2; ++p) {
    bar[p] = _565(wellBarColour[p].r, wellBarColour[p].g, wellBarColour[p].b);
  }
  FillRec(screen, 130, 38, 3, 192, bar[0]);
  FillRec(screen, 10, 230, 123, 3, bar[0]);
  FillRec(screen, 307, 38, 3, 192, bar[1]);
  FillRec(screen, 186, 230, 124, 3, bar[1]);
  PutNext();
}

// =============================================================================================
// Start-up, the tick, the event loop and the exit
// =============================================================================================

SharedFlag done{0};
Uint8 _timer = 50;
Sint8 _VOLUME = 127;
SharedStep moveX2{0}, moveY2{0};
void (*afterTick)() = nullptr;

int Init() {
  if (StartSdl(0x231) < 0) {
    PrintStartupFailure("Unable to init SDL: %s\n", SDL_GetError());
    return 0;
  }
  screen = OpenScreen(16, SDL_FULLSCREEN);
  if (!screen) {
    PrintStartupFailure("Unable to set 320x240 video: %s\n", SDL_GetError());
    return 0;
  }
  if (OpenAudio() < 0) {
    ReportSilentFailure("blockdrop", "cannot open the audio");
    return 0;
  }
  image = InScreenFormat(DecodeKeyed(tilesPicture));
  back = InScreenFormat(DecodePicture(backPicture));
  SetDigit(10, 13);
  // The badge is decoded when Start draws it; make sure now that it can be.
  SDL_Surface* badge = DecodePicture(badgePicture);
  const bool decoded = image && back && digit && badge;
  if (badge) SDL_FreeSurface(badge);
  return decoded ? 1 : 0;
}

void Start() {
  ClearWells();
  NewBlock(0);
  NewBlock(0);
  NewBlock(1);
  NewBlock(1);
  for (int p = 0; p < 2; ++p) {
    mx[p] = ox[p] = 4;
    my[p] = oy[p] = 0;
  }
  DrawPan();
  PutKerv(20, 229);
}

Uint32 DrawSet(Uint32 /*interval*/) {
  for (int p = 0; p < 2; ++p) {
    ox[p] = mx[p];
    oy[p] = my[p];
  }
  mx[0] += moveX;
  mx[1] += moveX2;
  for (int p = 0; p < 2; ++p) WritePiece(p, block[2 * p], rotate[p], ox[p], oy[p], 0);
  for (Uint8 p = 0; p < 2; ++p) {
    if (!CheckMove(p)) mx[p] = ox[p];
  }
  const Sint8 request = moveY;
  if (request == 1) {
    my[0] = static_cast<Sint16>(my[0] / RowUnits * RowUnits + RowUnits);
  } else if (request == -1) {
    RotateBlock(0);
    moveY = 0;
  }
  if (moveY2 == 1) my[1] = static_cast<Sint16>(my[1] / RowUnits * RowUnits + RowUnits);
  if (isYkey) {
    RotateBlock(1);
    isYkey = 0;
  }
  for (Uint8 p = 0; p < 2; ++p) {
    if (!CheckDown(p)) DeleteLine(p);
  }
  DrawPan();
  PresentScreenRect(screen, 0, 0, 320, 240);
  return _timer;
}

// One tick at a time, each starting _timer milliseconds after the previous one ended;
// handheld runs it (natively on a thread of its own).
void StartTick() { StartTickLoop(DrawSet, _timer, afterTick); }

// Returns once the ticks have stopped: a tick that was running has finished.
void StopTick() { StopTickLoop(); }

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYBUTTONDOWN:
      KeyDown(event);
      if (isStartKey) {
        done = 1;
        isStartKey = 0;
      }
      if (isAkey) {
        moveX2 = -1;
        isAkey = 0;
      }
      if (isBkey) {
        moveX2 = 1;
        isBkey = 0;
      }
      if (isXkey) moveY2 = 1;
      if (isVolUPkey) _VOLUME = _VOLUME + 10 > 126 ? 127 : _VOLUME + 10;
      if (isVolDOWNkey) _VOLUME = _VOLUME - 10 < 0 ? 0 : _VOLUME - 10;
      Mix_Volume(-1, _VOLUME);
      break;
    case SDL_JOYBUTTONUP:
      KeyUp(event);
      moveX2 = 0;  // any release stops player 1's sideways move
      if (!isXkey) moveY2 = 0;
      break;
    case SDL_QUIT:
      StopTick();
      SDL_FreeSurface(image);
      image = nullptr;
      SDL_FreeSurface(back);
      back = nullptr;
      done = 1;
      break;
    default: break;
  }
}

// Waits for each event (handheld's intake, which also maps the keyboard and a desktop's pads):
// while none is queued SDL sleeps, looking again every 10 ms, so an idle loop takes next to no
// processor time. Only HandleEvent sets `done`, and the loop ends
// right after it; the tick runs on its own and never waits for this loop.
void EventLoop() {
  SDL_Event event;
  while (!done) {
    if (NextEvent(&event, EventWait::Wait)) HandleEvent(event);
  }
}

// Also the exit handler: the tick is stopped before SDL goes down under it.
void Quit() {
  StopTick();
  SDL_Quit();
  ReturnToSystemMenu();
}

bool StartBlockdrop() {
  if (!Init()) {
    Quit();
    return false;
  }
  SDL_ShowCursor(0);
  atexit(Quit);
  InitStick(0);
  Start();
  return true;
}

int RunBlockdrop() {
  // A failed start-up whose system menu did not start ends rather than play without a screen.
  if (!StartBlockdrop()) return 1;
  StartTick();
  EventLoop();
  return 0;
}

#ifndef BLOCKDROP_GAME_LIBRARY
int main(int argc, char** argv) {
  OpenClosedStandardStreams();
  TakeDesktopOptions(argc, argv, "Blockdrop", BlockdropKeys);
  return RunBlockdrop();
}
#endif
