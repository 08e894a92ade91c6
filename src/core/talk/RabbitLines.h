#pragma once
// The fixed lines the rabbit writes into the log and the hints it shows, as CP932.

#include "core/words/TRandom.h"

#include <string>
#include <vector>

// The banner at the top of a fresh log: the title, then the author's line.
extern const std::string BannerTitle;  // "Lopkin"
extern const std::string BannerAuthor; // "By Morifune"

// The line written when the rabbit is struck.
extern const std::string StruckLine;

// The lines written when the rabbit is caught; the author's home-page address follows them.
std::vector<std::string> CaughtLines();

// The health check: a heading, then the word count.
extern const std::string HealthCheckHeading;
std::string WordCountLine(int count);

// Status-bar hints of the rabbit and the Info tab's buttons.
extern const std::string RabbitHint;
extern const std::string SpeakHint;
extern const std::string OneWordHint;
extern const std::string HaikuHint;
extern const std::string TatakuHint;
std::string WordCountHint(int count);

// A colour 0xRRGGBB drawn from 0 … 2^24 − 2: any colour but pure white, which would vanish
// on the white log.
int RandomColour(TRandom& random);
