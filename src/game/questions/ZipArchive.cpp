// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/ZipArchive.h"

#include <QtEndian>
#include <algorithm>
#include <optional>

#define ZLIB_CONST
#include <zlib.h>

namespace zenvara {

namespace {

// The records of the zip format and the fields read from them. Every
// offset and size comes from the file: all are checked against the bytes
// before use, in 64-bit arithmetic where 32-bit fields cannot overflow it.
constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 CentralHeaderSignature = 0x02014b50;
constexpr quint32 EndRecordSignature = 0x06054b50;
constexpr qint64 LocalHeaderSize = 30;
constexpr qint64 CentralHeaderSize = 46;
constexpr qint64 EndRecordSize = 22;
constexpr qint64 LongestComment = 0xFFFF;
// ZIP64 archives mark the fields they moved to their own records so.
constexpr quint16 Zip64Count = 0xFFFF;
constexpr quint32 Zip64Value = 0xFFFFFFFF;

constexpr quint16 EncryptedFlag = 0x0001;
constexpr quint16 DataDescriptorFlag = 0x0008;
constexpr quint16 StrongEncryptionFlag = 0x0040;

constexpr quint16 StoredMethod = 0;
constexpr quint16 DeflatedMethod = 8;

// The `length` bytes from `at`, when they lie inside `bytes`.
std::optional<QByteArrayView> slice(QByteArrayView bytes, qint64 at, qint64 length) {
    if (at < 0 || length < 0 || at > bytes.size() || length > bytes.size() - at)
        return std::nullopt;
    return bytes.sliced(at, length);
}

// A field of a record whose fixed part is known to lie inside the bytes.
quint16 u16(QByteArrayView record, qsizetype at) {
    return qFromLittleEndian<quint16>(record.data() + at);
}
quint32 u32(QByteArrayView record, qsizetype at) {
    return qFromLittleEndian<quint32>(record.data() + at);
}

// The end of central directory record: searched backwards from the end of
// the bytes past a comment of up to 64 KiB, and taken only where its comment
// reaches exactly to the end (a comment may hold the signature too).
std::optional<QByteArrayView> endRecord(QByteArrayView bytes) {
    const qint64 earliest = std::max<qint64>(0, bytes.size() - EndRecordSize - LongestComment);
    for (qint64 at = bytes.size() - EndRecordSize; at >= earliest; --at) {
        const QByteArrayView record = bytes.sliced(at, EndRecordSize);
        if (u32(record, 0) == EndRecordSignature && at + EndRecordSize + u16(record, 20) == bytes.size())
            return record;
    }
    return std::nullopt;
}

// Inflates a raw deflate stream in chunks, never holding more than one byte
// past the limit, so a member that unpacks to far more than it declares
// stops there.
ZipArchive::Status inflated(QByteArrayView packed, qint64 limit, QByteArray& contents) {
    constexpr qint64 Chunk = 64 * 1024;
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return ZipArchive::Status::Damaged;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size()); // a 32-bit size from the directory
    qint64 produced = 0;
    int result = Z_OK;
    while (result == Z_OK && produced <= limit) {
        const qint64 room = std::min(Chunk, limit - produced + 1);
        contents.resize(produced + room);
        stream.next_out = reinterpret_cast<Bytef*>(contents.data() + produced);
        stream.avail_out = uInt(room);
        result = inflate(&stream, Z_NO_FLUSH);
        produced += room - qint64(stream.avail_out);
    }
    inflateEnd(&stream);
    contents.resize(produced);
    if (produced > limit)
        return ZipArchive::Status::TooLarge;
    // Anything else is a damaged stream, or one cut short (no progress left).
    return result == Z_STREAM_END ? ZipArchive::Status::Read : ZipArchive::Status::Damaged;
}

} // namespace

ZipArchive::ZipArchive(QByteArrayView bytes) {
    open_ = readDirectory(bytes);
    if (!open_)
        members_.clear();
}

bool ZipArchive::readDirectory(QByteArrayView bytes) {
    const std::optional<QByteArrayView> end = endRecord(bytes);
    if (!end)
        return false;
    const quint16 entries = u16(*end, 10);
    const qint64 directorySize = u32(*end, 12);
    const qint64 directoryAt = u32(*end, 16);
    // One disk, and no ZIP64 record moving the directory elsewhere.
    if (u16(*end, 4) != 0 || u16(*end, 6) != 0 || u16(*end, 8) != entries || entries == Zip64Count ||
        directorySize == Zip64Value || directoryAt == Zip64Value)
        return false;
    // The directory ends where the end record starts; the members lie before it.
    const qint64 endAt = end->data() - bytes.data();
    if (directoryAt + directorySize != endAt)
        return false;
    QByteArrayView directory = bytes.sliced(directoryAt, directorySize);
    const QByteArrayView members = bytes.first(directoryAt);

    for (int entry = 0; entry < entries; ++entry) {
        const std::optional<QByteArrayView> central = slice(directory, 0, CentralHeaderSize);
        if (!central || u32(*central, 0) != CentralHeaderSignature)
            return false;
        const quint16 flags = u16(*central, 8);
        const quint16 method = u16(*central, 10);
        const quint32 crc = u32(*central, 16);
        const quint32 packedSize = u32(*central, 20);
        const quint32 size = u32(*central, 24);
        const quint16 nameLength = u16(*central, 28);
        const qint64 entryLength = CentralHeaderSize + nameLength + u16(*central, 30) + u16(*central, 32);
        const quint16 disk = u16(*central, 34);
        const qint64 localAt = u32(*central, 42);
        const std::optional<QByteArrayView> name = slice(directory, CentralHeaderSize, nameLength);
        if (!name || entryLength > directory.size() || disk != 0 || packedSize == Zip64Value ||
            size == Zip64Value || localAt == Zip64Value || members_.contains(*name))
            return false;
        directory = directory.sliced(entryLength);

        // The local header repeats the name, method, CRC and sizes; after a
        // data descriptor (sizes known only once written) it may leave the
        // last three zero, and the directory's values hold.
        const std::optional<QByteArrayView> local = slice(members, localAt, LocalHeaderSize);
        if (!local || u32(*local, 0) != LocalHeaderSignature)
            return false;
        const quint16 localFlags = u16(*local, 6);
        const quint16 localNameLength = u16(*local, 26);
        const bool described = localFlags & DataDescriptorFlag;
        const auto agrees = [described](quint32 localValue, quint32 centralValue) {
            return localValue == centralValue || (described && localValue == 0);
        };
        if (slice(members, localAt + LocalHeaderSize, localNameLength) != name || u16(*local, 8) != method ||
            !agrees(u32(*local, 14), crc) || !agrees(u32(*local, 18), packedSize) ||
            !agrees(u32(*local, 22), size))
            return false;
        const std::optional<QByteArrayView> data =
            slice(members, localAt + LocalHeaderSize + localNameLength + u16(*local, 28), packedSize);
        if (!data)
            return false;
        const quint16 encryption = EncryptedFlag | StrongEncryptionFlag;
        members_.insert(*name, {*data, crc, size, method, ((flags | localFlags) & encryption) != 0});
    }
    return directory.isEmpty();
}

bool ZipArchive::contains(const QString& name) const {
    return members_.contains(name.toUtf8());
}

ZipArchive::Status ZipArchive::read(const QString& name, qint64 limit, QByteArray& contents) const {
    contents.clear();
    if (!open_)
        return Status::Damaged;
    const QByteArray key = name.toUtf8();
    const auto found = members_.constFind(key);
    if (found == members_.cend())
        return Status::Missing;
    const Member& member = *found;
    if (member.size > limit)
        return Status::TooLarge;
    if (member.encrypted)
        return Status::Damaged;
    Status status = Status::Damaged;
    if (member.method == StoredMethod && member.data.size() == member.size) {
        contents = member.data.toByteArray();
        status = Status::Read;
    } else if (member.method == DeflatedMethod) {
        status = inflated(member.data, limit, contents);
    }
    if (status == Status::Read &&
        (contents.size() != member.size || crc32_z(0, reinterpret_cast<const Bytef*>(contents.constData()),
                                                   size_t(contents.size())) != member.crc))
        status = Status::Damaged;
    if (status != Status::Read)
        contents.clear();
    return status;
}

} // namespace zenvara
