/*
 * The button is also the QObject parent, whose destructor deletes the timer.
 */
#include "gui/widgets/TCuteButtonTimer.h"

#include "gui/widgets/TCuteButton.h"

TCuteButtonTimer::TCuteButtonTimer(TCuteButton* button) : QTimer(button), FCuteButton(button) {}
