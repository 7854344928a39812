/* SDL 1.2's "dummy" audio driver as the web build compiles it in place of SDL's own: with no
   threads in the page, the device opens without an audio thread, and the page pulls each
   buffer from the mixer through SDL_WebPullAudio. SDL_Delay yields to the browser here, since
   a blocking sleep would freeze the page. */
#include "SDL_config.h"

#include <emscripten.h>

#include "SDL_audio.h"
#include "../SDL_audio_c.h"
#include "../SDL_sysaudio.h"
#include "SDL_dummyaudio.h"

#define DUMMYAUD_DRIVER_NAME "dummy"

static int DUMMYAUD_Available(void) { return 1; }

static void DUMMYAUD_DeleteDevice(SDL_AudioDevice *device)
{
	SDL_free(device->hidden);
	SDL_free(device);
}

/* Returning 1 tells SDL that the driver calls the callback itself: no audio thread. */
static int DUMMYAUD_OpenAudio(_THIS, SDL_AudioSpec *spec) { return 1; }
static void DUMMYAUD_WaitAudio(_THIS) {}
static void DUMMYAUD_PlayAudio(_THIS) {}
static Uint8 *DUMMYAUD_GetAudioBuf(_THIS) { return NULL; }
static void DUMMYAUD_CloseAudio(_THIS) {}

static SDL_AudioDevice *DUMMYAUD_CreateDevice(int devindex)
{
	SDL_AudioDevice *this = (SDL_AudioDevice *)SDL_calloc(1, sizeof(SDL_AudioDevice));
	if (this == NULL) {
		SDL_OutOfMemory();
		return NULL;
	}
	this->hidden = (struct SDL_PrivateAudioData *)SDL_calloc(1, sizeof(*this->hidden));
	this->OpenAudio = DUMMYAUD_OpenAudio;
	this->WaitAudio = DUMMYAUD_WaitAudio;
	this->PlayAudio = DUMMYAUD_PlayAudio;
	this->GetAudioBuf = DUMMYAUD_GetAudioBuf;
	this->CloseAudio = DUMMYAUD_CloseAudio;
	this->free = DUMMYAUD_DeleteDevice;
	return this;
}

AudioBootStrap DUMMYAUD_bootstrap = {
	DUMMYAUD_DRIVER_NAME, "SDL audio pulled by the web page",
	DUMMYAUD_Available, DUMMYAUD_CreateDevice
};

/* Fills `stream` with `len` bytes of the open device's format: the callback's sound while
   the device plays, else silence. 0 when no device is open. */
EMSCRIPTEN_KEEPALIVE int SDL_WebPullAudio(Uint8 *stream, int len)
{
	SDL_AudioDevice *audio = current_audio;
	if (audio == NULL || !audio->opened || audio->spec.callback == NULL) return 0;
	SDL_memset(stream, audio->spec.silence, len);
	if (audio->enabled && !audio->paused) audio->spec.callback(audio->spec.userdata, stream, len);
	return 1;
}

void SDL_Delay(Uint32 ms) { emscripten_sleep(ms); }
