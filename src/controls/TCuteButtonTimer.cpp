/*
 * Builds a timer that has its button as Qt parent, which deletes it.
 */
#include "controls/TCuteButtonTimer.h"

#include "controls/TCuteButton.h"

TCuteButtonTimer::TCuteButtonTimer(TCuteButton* button) : QTimer(button), FCuteButton(button) {}
