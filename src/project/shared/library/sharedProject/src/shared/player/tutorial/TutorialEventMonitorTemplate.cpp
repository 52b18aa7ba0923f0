/*
 * Defaulted constructor and virtual destructor of the abstract template base.
 */
#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"

TutorialEventMonitorTemplate::TutorialEventMonitorTemplate() = default;

TutorialEventMonitorTemplate::~TutorialEventMonitorTemplate() = default;
