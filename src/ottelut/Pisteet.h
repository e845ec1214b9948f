#pragma once
// The points a match gives, as the settings record holds them. Every count of a match (the
// save, the deletion, the tables to come) takes them as a value, so none reads the settings.
#include <QtGlobal>

struct Pisteet {
    qint16 voitto = 2, tasapeli = 1, havio = 0, jatkoaikavoitto = 2, jatkoaikahavio = 1;
};
