// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints what the program carries ready-painted, at a zoom factor and device
// pixel ratio of 1, exactly as the program paints it when it runs: the
// pictures of the board's first frame into PICTURES_FILE, and the looks of the
// board's credit labels into LOOKS_FILE.
// Usage: paint_carried_pictures PICTURES_FILE LOOKS_FILE

#include "game/BoardDesign.h"
#include "game/BoardModel.h"
#include "game/CreditColours.h"
#include "platform/ProgramStyle.h"
#include "ui/controls/CarriedLabelLooks.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/KeptLabels.h"
#include "ui/controls/PictureControl.h"
#include "ui/pictures/CarriedPictures.h"
#include "ui/pictures/PictureStore.h"
#include "ui/windows/CreditLabelStyle.h"

#include <QApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

using namespace zenvara;

bool write(const char* name, const QByteArray& bytes) {
    const QString path = QString::fromLocal8Bit(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        std::fprintf(stderr, "paint_carried_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QByteArray pictures(const PictureStore& store) {
    QHash<QString, QImage> pictures;
    for (const QString& name : carriedPictureNames()) {
        // This program carries no pictures itself: the store paints them.
        const QImage picture = store.pixmap(name, 1.0).toImage();
        if (picture.isNull()) {
            std::fprintf(stderr, "paint_carried_pictures: no picture %s\n", qPrintable(name));
            return {};
        }
        pictures.insert(name, picture);
    }
    return carriedPicturesBytes(pictures);
}

// The credit labels on the board's picture, as the board window makes them:
// in the colours they open with, then in each row of the colours they take
// in turn. The board is not shown: its looks are drawn in the pixel format of
// a window that has no backing store of its own yet, the premultiplied one
// in which X11 windows hold their pixels.
QByteArray creditLooks(const PictureStore& store) {
    BoardModel model;
    designForms(model);
    const ControlView& design = model[Control::FrmBoard2];
    PictureControl board(store, nullptr);
    board.setFixedSize(pixelRect(design, 1.0).size());
    board.setPicture(design.picture);
    auto* credits = new KeptLabels(board);
    std::vector<LabelControl*> labels;
    for (const Control credit : CreditLabels) {
        auto* label = new LabelControl(creditLabelStyle(credit), BoardFontPoints, &board);
        label->setObjectName(controlName(credit));
        label->apply(model[credit], 1.0);
        credits->add(label);
        labels.push_back(label);
    }
    std::vector<KeptLook> looks{credits->shownLook()};
    for (const CreditColours& colours : {Timer5CreditColours, Timer6CreditColours, Timer7CreditColours}) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            model.setForeColor(CreditLabels[i], colours[i]);
            labels[i]->apply(model[CreditLabels[i]], 1.0);
        }
        looks.push_back(credits->shownLook());
    }
    for (const KeptLook& look : looks)
        if (look.pixels.isNull()) {
            std::fprintf(stderr, "paint_carried_pictures: the credit labels were not drawn\n");
            return {};
        }
    return labelLooksBytes(looks);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURES_FILE LOOKS_FILE\n", argv[0]);
        return 2;
    }
    // No screen is needed to paint; the build may run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the game sets up its application: the labels' sizes follow from these.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setStyle(new ProgramStyle);
    const PictureStore store;
    const QByteArray picturesBytes = pictures(store);
    const QByteArray looksBytes = creditLooks(store);
    if (picturesBytes.isEmpty() || looksBytes.isEmpty())
        return 1;
    return write(argv[1], picturesBytes) && write(argv[2], looksBytes) ? 0 : 1;
}
