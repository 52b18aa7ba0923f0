/*
 * Pure helpers: a fill target quantised to pixels, and easing of the shown ratio toward it.
 */
#include "shared/userInterface/ProgressBarUiControlFill.h"

#include <algorithm>
#include <cmath>

float ProgressBarUiControlFill::getTarget(float const value, float const startFillRatio, int const length)
{
	float const span = startFillRatio + 1.0f;
	if (length < 1 || span == 0.0f)
		return 0.0f;
	float const bar = static_cast<float>(length);
	// For example, start 0.5, value 0 on a 90-pixel bar gives floor(30 + 0.5) = 30 pixels, a
	// target of 1/3.
	float const pixels = std::floor(bar * (startFillRatio + value) / span + 0.5f);
	return pixels / bar;
}

float ProgressBarUiControlFill::ease(float const shown, float const target, float const increaseRate, float const decreaseRate, float const dt)
{
	if (shown < target)
		return increaseRate > 0.0f ? std::min(target, shown + increaseRate * dt) : target;
	return decreaseRate > 0.0f ? std::max(target, shown - decreaseRate * dt) : target;
}
