#pragma once
// The product's name and version: the title of its boxes, the source of the failures it finds
// itself, and what the reports and the About box name.
#include <QString>

namespace tuote {

inline constexpr const char* kNimi = "Tarvanti";
inline QString nimi()
{
    return QString::fromLatin1(kNimi);
}

inline constexpr int kVersioMajor = 0, kVersioMinor = 98, kVersioRevision = 100;

} // namespace tuote
