/*
 * Builds a framed download packet by appending the header, the data, ETX, a little-endian 16-bit
 * byte sum and CR.
 */
#include "core/updater/download_frame.h"

namespace r5 {
namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kCr = 0x0D;

void AppendLe16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

}  // namespace

std::string Make_Packet(std::string_view data, std::uint16_t block) {
    std::string packet;
    // Nine bytes of overhead: STX 1, block 2, length 2, ETX 1, sum 2, CR 1.
    packet.reserve(data.size() + kPacketOverhead);
    packet += kStx;
    AppendLe16(packet, block);
    AppendLe16(packet, static_cast<std::uint16_t>(data.size()));
    packet += data;
    packet += kEtx;
    std::uint16_t sum = 0;
    // For example, the header packet ("0002", block FFFF) sums FF FF 04 00 30 30 30 32 03 to 711
    // (02C7h), appended as C7 02.
    for (std::size_t i = 1; i < packet.size(); ++i) {
        sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(packet[i]));
    }
    AppendLe16(packet, sum);
    packet += kCr;
    return packet;
}

}  // namespace r5
