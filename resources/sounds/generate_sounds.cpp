// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's twelve sound entries into the folder given as its argument:
// 101.wav to 111.wav, synthesised, and 112.txt, a short text that is no audio
// at all (requesting it is how the game silences the board).

#include "Clips.h"
#include "WavWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

using namespace zenvara::soundgen;

struct Entry {
    int number;
    int channels;
    int sampleRate;
    int bitsPerSample;
    int dataBytes; // fixes the clip's length; the game's waits are timed to it
    WavLayout layout;
    void (*compose)(Track&);
};

const Entry entries[] = {
    {101, 1, 11025, 8, 21840, {16, false, {}}, composeFiftyFifty},
    {102, 1, 22050, 8, 55104, {18, true, {}}, composeSuspense},
    {103, 1, 22050, 8, 145548, {18, false, {}}, composePollTheme},
    {104, 2, 44100, 16, 198896, {18, true, {}}, composeFlourish},
    {105, 2, 44100, 16, 145624, {18, false, {}}, composeCorrect},
    {106, 1, 11025, 8, 82499, {16, false, "Opening fanfare"}, composeOpening},
    {107, 1, 22050, 8, 305406, {18, false, {}}, composeTuneOne},
    {108, 1, 22050, 8, 229466, {18, false, {}}, composeTuneTwo},
    {109, 1, 11025, 8, 40916, {16, false, {}}, composeNextQuestion},
    {110, 1, 22050, 8, 46060, {18, true, {}}, composeTelephone},
    {111, 2, 44100, 16, 215940, {18, false, {}}, composeWrong},
};

// Four lines of good wishes to the pupil, UTF-8, 117 bytes.
constexpr std::string_view silenceText = "بسم الله نبدأ\n"
                                         "العلم نور يضيء الدرب\n"
                                         "وفقك الله يا بنيّ\n"
                                         "ودمت متفوقا\n";

bool writeFile(const std::filesystem::path& path, const char* bytes, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes, std::streamsize(size));
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    for (const Entry& e : entries) {
        const int frames = e.dataBytes / (e.channels * e.bitsPerSample / 8);
        Track track(e.sampleRate, e.channels, frames);
        e.compose(track);
        const auto bytes = encodeWav(track, e.bitsPerSample, e.layout);
        const auto path = folder / (std::to_string(e.number) + ".wav");
        if (!writeFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (!writeFile(folder / "112.txt", silenceText.data(), silenceText.size())) {
        std::fprintf(stderr, "cannot write 112.txt\n");
        return 1;
    }
    return 0;
}
