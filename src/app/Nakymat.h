#pragma once
// The views that navigation opens by number: the program registers them once, right after its
// application object stands.
class Sovellus;

void rekisteroiNakymat(Sovellus& app);
