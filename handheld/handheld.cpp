// The GP2X platform layer's common part: key mapping and the keyboard in place of a missing
// pad, audio opening and the return to the system menu.
#include "handheld.h"

#include <SDL/SDL_mixer.h>

#include "intake.h"
#include "session.h"

// Rewrites key events in place as button events of joystick 0, opens the mixer, and leaves for the
// system menu. KeyEventToPadEvent takes the button from KeyToPadButton, so it must run before the
// game looks at the event. The audio and menu functions stand apart from that path.
static_assert(AudioFormat == AUDIO_S16LSB);

PadButton KeyToPadButton(int keySym) {
  switch (keySym) {
    case SDLK_UP: return UP;
    case SDLK_DOWN: return DOWN;
    case SDLK_LEFT: return LEFT;
    case SDLK_RIGHT: return RIGHT;
    case SDLK_RETURN: return START;
    case SDLK_TAB: return SELECT;
    case SDLK_7: return L;
    case SDLK_9: return R;
    case SDLK_4: return A;
    case SDLK_6: return B;
    case SDLK_2: return X;
    case SDLK_8: return Y;
    case SDLK_F2: return VOLUP;
    case SDLK_F1: return VOLDOWN;
    case SDLK_5: return ENTER;
    default: return ENTER;
  }
}

void KeyEventToPadEvent(SDL_Event* event, bool keyboardIsPad) {
  if (!keyboardIsPad) return;
  if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP) return;
  // The type and key are read out first, because clearing the event wipes them.
  const bool pressed = event->type == SDL_KEYDOWN;
  const PadButton button = KeyToPadButton(event->key.keysym.sym);
  *event = SDL_Event{};
  event->type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event->jbutton.type = event->type;
  event->jbutton.which = 0;
  event->jbutton.button = static_cast<Uint8>(button);
  event->jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
}

// At 22050 Hz a chunk of 128 sample frames lasts about 5.8 ms.
int OpenAudio() { return Mix_OpenAudio(AudioRate, AudioFormat, AudioChannels, AudioChunkSize); }

void ReturnToSystemMenu() {
  // Comes before the exec, since a successful exec replaces the program and nothing after it runs.
  FinishSession();
  systemSeam.exec(SystemMenuDir, SystemMenuPath);
}
