#pragma once
// The fixed lines the rabbit writes into the log and the hints it shows, as CP932.

#include "core/base/TRandom.h"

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

// The pages the rabbit remarks on while the window is idle.
enum TIdlePage { ipList, ipInput, ipSearch, ipOther };

// What the rabbit says in the status bar at an idle tick on `page`: on the List tab now and
// then the word count, else one of the page's remarks; nothing on a page without remarks, and
// then no number is drawn.
std::string IdleRemark(TIdlePage page, int wordCount, TRandom& random);

// A colour 0xRRGGBB drawn from 0 … 2^24 − 2: any colour but pure white, which would vanish
// on the white log.
int RandomColour(TRandom& random);
