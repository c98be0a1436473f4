// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scenes.h"

namespace {

// The prize ladder, steps 1..`reached` marked as reached.
QList<Placement> ladder(int reached) {
    QList<Placement> steps;
    for (int i = 1; i <= 15; ++i)
        steps.append({QStringLiteral("Imamo%1(%2)").arg(i <= reached ? "s" : "").arg(i),
                      {6760, 3960 - 190 * (i - 1)}});
    return steps;
}

const QList<SampleText> questionTexts{
    {{1450, 4560, 6350, 495}, "ما وحدة قياس الكتلة في النظام الدولي للوحدات؟"},
    {{1640, 5285, 2750, 255}, "الكيلوجرام"},
    {{5400, 5285, 2750, 255}, "المتر المكعب"},
    {{1640, 5900, 2750, 255}, "النيوتن"},
    {{5400, 5900, 2750, 255}, "الجرام لكل سنتيمتر مكعب"},
};

} // namespace

QList<Scene> galleryScenes() {
    // The board as it stands at the start of a game.
    Scene board{"board",
                "FrmBoard2",
                {{"Imaquest", {600, 4320}},
                 {"Imaansa", {625, 5160}},
                 {"Imaansb", {4640, 5160}},
                 {"Imaansc", {625, 5760}},
                 {"Imaansd", {4640, 5760}},
                 {"Ima5050", {840, 1980}},
                 {"Imapaf", {840, 2760}},
                 {"Imaata", {840, 3540}},
                 {"Imagraph", {4425, 1240}},
                 {"Imaw", {7990, 6550}}},
                {}};
    board.pictures += ladder(0);

    // Mid-game: an answer chosen and awaiting confirmation, a friend on the line.
    Scene play{"play",
               "FrmBoard2",
               {{"Imaquest", {600, 4320}},
                {"Imaansa", {625, 5160}},
                {"Imaansbs", {4640, 5160}},
                {"Imaansc", {625, 5760}},
                {"Imaansd", {4640, 5760}},
                {"Ima5050s", {840, 1980}},
                {"Imapafh", {840, 2760}},
                {"Imaata", {840, 3540}},
                {"Imamary", {2600, 1410}},
                {"Imafinanson", {2640, 3400}},
                {"Imanoff", {3620, 3780}},
                {"Imayon", {4800, 3780}},
                {"Imaw", {7990, 6550}}},
               questionTexts};
    play.pictures += ladder(6);

    // The reveal: the right answer flashing green, the verdict banner centred.
    Scene verdict{"verdict",
                  "FrmBoard2",
                  {{"Imaquest", {600, 4320}},
                   {"Imaansas", {625, 5160}},
                   {"Imaansbb", {4640, 5160}},
                   {"Imaansc", {625, 5760}},
                   {"Imaansdg", {4640, 5760}},
                   {"Ima5050s", {840, 1980}},
                   {"Imapafs", {840, 2760}},
                   {"Imaatah", {840, 3540}},
                   {"Imagraph", {4425, 1240}},
                   {"Imaincorrect", {3082, 3330}},
                   {"Imaw", {7990, 6550}}},
                  questionTexts};
    verdict.pictures += ladder(10);

    // The won game: the backdrop with the message dialog 1920 twips below its centre.
    const QPoint dialog((15360 - 3510) / 2, (11520 - 1440) / 2 + 1920);
    Scene won{"won",
              "Form1",
              {{"Imamb1", dialog}, {"Imaq", dialog + QPoint(120, 120)}},
              {{{dialog + QPoint(720, 120), QSize(2415, 615)}, "تبدأ مرة أخري", QColor(12, 26, 92)}}};

    return {board, play, verdict, won};
}
