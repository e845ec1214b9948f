#pragma once
// The product's name: the title of its boxes and the source of the failures it finds itself.
#include <QString>

namespace tuote {

inline constexpr const char* kNimi = "Tarvanti";
inline QString nimi()
{
    return QString::fromLatin1(kNimi);
}

} // namespace tuote
