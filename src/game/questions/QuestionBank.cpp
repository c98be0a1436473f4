// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/QuestionBank.h"

#include "game/GameState.h"

#include <array>

namespace zenvara {
namespace {

// Holds the built-in questions as constant byte strings and copies them into the game state.
// Questions turns each entry into QStrings and spreads it over parallel arrays that share one
// index, by which Load_Question later picks a record and its texts. When this bank is played it
// has to run before Validate_Records and Load_Question, since both walk the records up to
// QuestionCount.
struct StoredQuestion {
    const char* record;
    const char* question;
    std::array<const char*, 4> answers;
};

// One question per level on matter and its physical properties. The correct
// answer is always stored first, so every record asks for shuffled answers
// and its code points at an "A" of the answer grid.
constexpr std::array<StoredQuestion, LevelCount> Bank{{
    {"01######sb16", " كل ما له كتلة و يشغل حيز من الفراغ", {" المادة ", " الكثافة ", " الحجم ", " الكتلة "}},
    {"02######sg22",
     " كل ما يلي من الخواص الفيزيائية للمادة ما عدا  ",
     {" النشاط الفلزي ", " الكثافة ", " الطعم واللون والرائحة", " التوصيل للكهرباء "}},
    {"03######sj35",
     " يمكن التمييز بين كل من الحديد و الذهب و الفضة عن طريق ",
     {" اللون ", " الطعم ", "الرائحة", " الطعم و الرائحة "}},
    {"04######sm46",
     " يمكن التمييز بين ملح الطعام و السكر عن طريق  ",
     {" الطعم ", " اللون ", " الرائحة ", " كل الإختيارات صحيحة "}},
    {"05######sq59",
     " يمكن التمييز بين العطر و الخل عن طريق ",
     {"الرائحة ", "الطعم ", " اللون ", " الوزن   "}},
    {"06######sv62",
     " يمكن التمييز بين الطباشير و النفتالين عن طريق ",
     {" الرائحة ", " اللون ", "الطعم ", "الوزن "}},
    {"07######sx74", "  مقدار ما يحتويه الجسم من مادة", {" الكتلة ", " الكثافة ", "  الحجم ", " المادة "}},
    {"08######sb84",
     " وحدة قياس الكتلة هي  ",
     {" الجرام(جم)0 ", "السنتيمتر(سم)0 ", " السنتيمتر المكعب(سم3)0 ", " جم/سم3 "}},
    {"09######sg93",
     " مقدار الحيز الذي يشغله الجسم من الفراغ ",
     {" الحجم ", " الكثافة", "الكتلة ", " المادة "}},
    {"10######sj16",
     " وحدة قياس الحجم هي  ",
     {" السنتيمتر المكعب (سم3)0 ", " السنتيمتر المربع(سم2)0 ", " الجرام / سم3 ", " الجرام(جم)0 "}},
    {"11######sm22", " كتلة وحدة الحجوم من المادة  ", {" الكثافة", " الكتلة", "الحجم ", " الوزن "}},
    {"12######sq35",
     " الكثافة (ث) تساوي ",
     {" الكتلة(ك)/الحجم(ح)0 ", "الحجم(ح)/الكتلة(ك)0 ", "الكتلةxالحجم ", "الكتلة+الحجم "}},
    {"13######sv46", " وحدة قياس الكثافة هي ", {" جم / سم3", " جم/سم2", " سم3 ", " جم "}},
    {"14######sx59",
     " يطفو الخشب و الفلين فوق سطح الماء لأن كثافتهما ",
     {" أقل من كثافة الماء ", " أعلي و أكبر من كثافة الماء ", " مساوية لكثافة الماء ",
      " كل الإختيارات صحيحة "}},
    {"15######sb62",
     "  ما كثافة قطعة من الفلين حجمها مائة سم3 و كتلتها 25 جرام",
     {"0.25جم/سم3 ", "0.25جم", " 4جم/سم3  ", " 4جرام  "}},
}};

} // namespace

// Overwrites entries 1 to LevelCount only; what lies beyond them is left as it was, and
// QuestionCount keeps the walks over the bank away from it.
void Questions(GameState& state) {
    for (int i = 1; i <= LevelCount; ++i) {
        // The state's arrays are filled from 1 and the table is indexed from 0, so level 15 reads
        // Bank[14].
        const StoredQuestion& stored = Bank[i - 1];
        // Records are plain ASCII, so Latin-1 reads them exactly, while the Arabic texts need
        // UTF-8. In "01######sb16" the level is 01, 's' asks for a shuffle, 'b' is the tag and 16
        // the answer code.
        state.QuestionRecords[i] = QString::fromLatin1(stored.record);
        state.BankQuestion[i] = QString::fromUtf8(stored.question);
        // The order matters: the record's code names the correct answer by its stored position, so
        // moving answers without changing the code would mark another one as correct.
        state.BankA[i] = QString::fromUtf8(stored.answers[0]);
        state.BankB[i] = QString::fromUtf8(stored.answers[1]);
        state.BankC[i] = QString::fromUtf8(stored.answers[2]);
        state.BankD[i] = QString::fromUtf8(stored.answers[3]);
    }
    state.QuestionCount = LevelCount;
}

} // namespace zenvara
