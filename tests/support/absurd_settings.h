// Settings files far out of every range, for the programs' bad-input tests: bands and
// sizes negative, zero and huge, switches with odd values, fonts of no size and of a face
// that exists nowhere, colour rows of garbage. Each keeps the date watch off.
#ifndef MIRT_TESTS_SUPPORT_ABSURD_SETTINGS_H
#define MIRT_TESTS_SUPPORT_ABSURD_SETTINGS_H

namespace mirt::test {

inline constexpr const char* kAbsurdCalendarSettings[] = {
    // Bands and sizes negative, zero and huge; switches with odd values.
    "[style]\nhdt=-1000\nhwk=2147483647\nhbt=-2147483648\nsiz=7\nmbt=-1\nybt=99\n"
    "[pos]\nleft=-40000\ntop=99999\nwidth=-5\nheight=0\n[env]\ncdt=0\n",
    "[style]\nhdt=0\nhwk=0\nhbt=0\nsiz=0\n[pos]\nwidth=2147483647\nheight=2147483647\n"
    "[env]\ncdt=0\n",
    // Fonts of no size, a huge size and a face that exists nowhere; colour rows of garbage.
    "[env]\ncdt=0\n[font]\nsizeflg=1\n[font1]\ntype=NoSuchFace\nx=0\ny=-99999\n"
    "[font3]\nxr=-500\nyr=2147483647\n[font4]\ntype=\ny=100000\n"
    "[colorf]\nDate=zz\nBackground=-1 -1 -1 -1 -1\n[colorb]\nRokuyou=99999999999999999999\n"
    "[shadow]\nDate=-7\nBackground=123456\n",
};

}  // namespace mirt::test

#endif
