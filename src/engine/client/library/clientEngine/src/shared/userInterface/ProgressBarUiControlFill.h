#ifndef INCLUDED_ProgressBarUiControlFill_H
#define INCLUDED_ProgressBarUiControlFill_H

// The arithmetic of a progress bar's fill. The value is quantised to whole pixels along the
// bar, so that two values that draw the same number of pixels show the same fill; the shown
// fill then eases toward that target at the bar's rates, only as update events go by.
namespace ProgressBarUiControlFill
{
	struct Ratios
	{
		float shown;
		float target;
	};

	// N / L with N = floor(L × (start + value) / (start + 1) + 0.5) and L the bar's length in
	// pixels; not clamped, so values outside 0..1 over- or under-fill. A bar shorter than one
	// pixel, or a start fill ratio of -1 (which page data can hold), has nothing to divide
	// by and gives 0.
	float getTarget(float value, float startFillRatio, int length);

	// The shown ratio after dt seconds: it follows a rising target at the increase rate and a
	// falling one at the decrease rate, in fill units per second, without passing it; a rate
	// of 0 or less follows at once.
	float ease(float shown, float target, float increaseRate, float decreaseRate, float dt);
}

#endif
