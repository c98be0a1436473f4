// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/X11Background.h"

#include "platform/X11Connection.h"

#include <QImage>
#include <QPainter>
#include <QSysInfo>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zenvara {

namespace {

// The depth of the window's pixels, when they are 32-bit words in the byte
// order of this machine's images; 0 otherwise.
quint8 wordDepth(xcb_connection_t* connection, xcb_window_t window) {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    // No reply, for instance because the window is gone, counts as an unsupported depth.
    if (!geometry || (geometry->depth != 24 && geometry->depth != 32))
        return 0;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // Image data goes to the server as it lies in memory, so both byte orders must agree.
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return 0;
    // Depth counts the meaningful bits, not the storage: pixels of depth 24 may take 24 or 32 bits
    // each, and only the server's format list tells which.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == geometry->depth)
            return formats.data->bits_per_pixel == 32 ? geometry->depth : 0;
    return 0;
}

} // namespace

bool showAsX11Background(WId window, QSize pixels, const std::function<void(QPainter&)>& paint) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || pixels.isEmpty())
        return false;
    const auto id = xcb_window_t(window);
    const quint8 depth = wordDepth(connection, id);
    if (depth == 0)
        return false;
    // Each band goes in one request, within the server's longest.
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    // The server gives its limit in units of 4 bytes. With a limit of 65535 units, 262116 bytes
    // remain after the 24-byte header: a width of 800 (3200 bytes a row) would allow 81 rows and
    // is held to 64, a width of 1920 allows 34.
    const qsizetype requestRoom =
        qsizetype(xcb_get_maximum_request_length(connection)) * 4 - qsizetype(sizeof(xcb_put_image_request_t));
    const int bandRows = int(std::min<qsizetype>({64, pixels.height(), requestRoom / rowBytes}));
    // Zero when a single row exceeds a request. Nothing has been created on the server yet, so
    // there is nothing to free.
    if (bandRows < 1)
        return false;

    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    // A background pixmap must have the window's own depth.
    xcb_create_pixmap(connection, depth, pixmap, id, quint16(pixels.width()), quint16(pixels.height()));
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    // At 4 bytes a pixel the image's rows have no padding, so `rowBytes` matches its layout.
    QImage band(pixels.width(), bandRows, QImage::Format_RGB32);
    for (int top = 0; top < pixels.height(); top += bandRows) {
        // A height of 100 with bands of 64 gives 64 rows, then 36.
        const int rows = std::min(bandRows, pixels.height() - top);
        // The image is reused, so the previous band's pixels must go.
        band.fill(Qt::black);
        {
            // The inner scope ends the painter before the pixels are read. The clip is set before
            // the translation and so is in band coordinates; with `top` at 64, the picture's row
            // 70 lands on the band's row 6.
            QPainter painter(&band);
            painter.setClipRect(0, 0, pixels.width(), rows);
            painter.translate(0, -top);
            paint(painter);
        }
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, quint16(pixels.width()), quint16(rows), 0,
                      qint16(top), 0, depth, quint32(rows * rowBytes), band.constBits());
    }
    xcb_free_gc(connection, gc);
    const quint32 background = pixmap;
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &background);
    // The window holds on to its background; the pixmap's name is not needed again.
    xcb_free_pixmap(connection, pixmap);
    // A new background does not repaint the window by itself; clearing does, and a width and
    // height of 0 reach to its far edges.
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

} // namespace zenvara
