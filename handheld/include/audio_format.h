// The handheld's audio parameters, without SDL: the build-time asset tool writes its sounds
// with them, and OpenAudio opens the mixer with them.
#pragma once

constexpr int AudioRate = 22050;                // Hz
constexpr unsigned short AudioFormat = 0x8010;  // AUDIO_S16LSB: signed 16-bit little-endian
constexpr int AudioChannels = 2;
constexpr int AudioChunkSize = 128;  // sample frames per mixer buffer
