// The bytes of the download dialogue: the start command, the framed packets (STX, block number,
// length, data, ETX, 16-bit sum, CR) and the two control messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace r5 {

// Data bytes of one block; a packet is this plus 9 bytes, at most 4095.
inline constexpr std::size_t kBlockSize = 4086;
inline constexpr std::size_t kPacketOverhead = 9;

inline constexpr std::string_view kDownloadCommand = "AT@FWDL\r";  // CR only
inline constexpr std::string_view kEnq = "\x05\r";
inline constexpr std::string_view kEot = "\x04\r";

// The block number of the USB model's header block, and its data.
inline constexpr std::uint16_t kHeaderBlock = 0xFFFF;
inline constexpr std::string_view kHeaderData = "0002";

// The packet of one block. The sum covers block number, length, data and ETX (not STX), modulo
// 65536; numbers are little-endian.
std::string Make_Packet(std::string_view data, std::uint16_t block);

}  // namespace r5
