/*
 * Lowers text one UTF-16 unit at a time by fixed ranges, so the result has the same length as the
 * input and does not depend on the system locale. LowerCaseUnit picks the script by range, and the
 * script's function shifts the unit or returns it as it is.
 */
#include "core/lang/lower_case.h"

namespace tarvio {

namespace {

bool Between(char16_t unit, char16_t first, char16_t last) {
    return unit >= first && unit <= last;
}

bool IsEven(char16_t unit) {
    return unit % 2 == 0;
}

char16_t Plus(char16_t unit, int offset) {
    return static_cast<char16_t>(unit + offset);
}

char16_t LowerLatin(char16_t u) {
    if (Between(u, u'A', u'Z'))
        return Plus(u, 0x20);
    // The multiplication sign 0x00D7 stands in the middle of the capitals and has no lower case.
    if (Between(u, 0x00C0, 0x00DE) && u != 0x00D7)
        return Plus(u, 0x20);
    // This must come before the Extended-A rule, which would turn the even 0x0130 into 0x0131, the
    // dotless i.
    if (u == 0x0130)
        return u'i';
    if (u == 0x0178)
        return 0x00FF;
    if (u == 0x1E9E)
        return 0x00DF;
    // Extended-A: capitals on even units, except the runs Ĺ..Ň and Ź..Ž on odd ones.
    if (Between(u, 0x0139, 0x0148) || Between(u, 0x0179, 0x017E))
        return IsEven(u) ? u : Plus(u, 1);
    // Pairs lie side by side: 0x0100 becomes 0x0101, which itself stays. In the odd runs above,
    // 0x0139 becomes 0x013A.
    if (Between(u, 0x0100, 0x0137) || Between(u, 0x014A, 0x0177))
        return IsEven(u) ? Plus(u, 1) : u;
    if (Between(u, 0x1E00, 0x1E95) || Between(u, 0x1EA0, 0x1EFF))
        return IsEven(u) ? Plus(u, 1) : u;
    return u;
}

char16_t LowerGreek(char16_t u) {
    if (Between(u, 0x0391, 0x03AB) && u != 0x03A2)
        return Plus(u, 0x20);
    if (u == 0x0386)
        return 0x03AC;
    if (Between(u, 0x0388, 0x038A))
        return Plus(u, 0x25);
    if (u == 0x038C)
        return 0x03CC;
    // The small letters lie apart from the other accented ones: 0x038E becomes 0x03CD and 0x038F
    // becomes 0x03CE.
    if (Between(u, 0x038E, 0x038F))
        return Plus(u, 0x3F);
    return u;
}

char16_t LowerCyrillic(char16_t u) {
    if (Between(u, 0x0400, 0x040F))
        return Plus(u, 0x50);
    if (Between(u, 0x0410, 0x042F))
        return Plus(u, 0x20);
    if (u == 0x04C0)
        return 0x04CF;
    // Capitals are on odd units here, as 0x04C1 to 0x04C2, unlike in the ranges below.
    if (Between(u, 0x04C1, 0x04CE))
        return IsEven(u) ? u : Plus(u, 1);
    if (Between(u, 0x0460, 0x0481) || Between(u, 0x048A, 0x04BF) || Between(u, 0x04D0, 0x052F))
        return IsEven(u) ? Plus(u, 1) : u;
    return u;
}

} // namespace

char16_t LowerCaseUnit(char16_t unit) {
    if (unit < 0x0370 || Between(unit, 0x1E00, 0x1EFF))
        return LowerLatin(unit);
    if (unit < 0x0400)
        return LowerGreek(unit);
    if (unit < 0x0530)
        return LowerCyrillic(unit);
    // Surrogates end here too, so characters outside the basic plane pass through whole.
    return unit;
}

Text LowerCase(std::u16string_view text) {
    Text lower(text);
    for (char16_t& unit : lower)
        unit = LowerCaseUnit(unit);
    return lower;
}

} // namespace tarvio
