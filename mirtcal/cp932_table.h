// The code page 932 double-byte table (generated into cp932_table.cpp), indexed by lead
// byte 0x81..0x9F, 0xE0..0xFC and trail byte 0x40..0xFC.
#ifndef MIRTCAL_CP932_TABLE_H
#define MIRTCAL_CP932_TABLE_H

#include <cstdint>

namespace mirtcal {

constexpr int kCp932Leads = 60;
constexpr int kCp932Trails = 0xFD - 0x40;

// Index of a lead byte in the table, or -1.
constexpr int Cp932LeadIndex(unsigned char lead) {
  if (lead >= 0x81 && lead <= 0x9F) return lead - 0x81;
  if (lead >= 0xE0 && lead <= 0xFC) return lead - 0xE0 + 0x1F;
  return -1;
}

extern const std::uint16_t kCp932DoubleByte[kCp932Leads][kCp932Trails];

}  // namespace mirtcal

#endif
