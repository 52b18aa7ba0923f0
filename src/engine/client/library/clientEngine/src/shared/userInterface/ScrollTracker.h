#ifndef INCLUDED_ScrollTracker_H
#define INCLUDED_ScrollTracker_H

#include "shared/core/Types.h"
#include "shared/time/Stopwatch.h"

// The physics behind every scrolling control: a one-dimensional scroll position in pixels
// that follows the finger while its owner drags it, an estimate of the drag's velocity, and
// after the release a glide with constant deceleration that lasts exactly the configured
// settle time (ClientEngineConfig::getScrollSettleTime, read at every use) and ends with speed
// 0 on a resting position clamped to a range and snapped to a step, both given by the owner
// at the release.
//
// The owner turns its touches into the four calls (stop when the finger goes down,
// setPosition while it drags, release when it lifts) and calls update once a frame. Sign and
// range are the owner's: lists and panes use 0 for the start of the content and negative
// positions toward its end.
//
// A settle time of 0 or less ends a glide at once on its target, and a step below 1 counts as
// 1: neither may make the position infinite or not a number.
class ScrollTracker
{
public:
	ScrollTracker();
	ScrollTracker(ScrollTracker const &) = delete;
	ScrollTracker & operator=(ScrollTracker const &) = delete;

	// The position truncated toward zero: -0.7 reads 0, 2.9 reads 2.
	int getPosition() const;
	// Position and target become the value, then one update (so that a drag refreshes the
	// velocity estimate). A glide under way goes on toward the new target.
	void setPosition(int value);
	void update();
	// The finger is down (or the owner jumps): idle, velocity 0.
	void stop();
	// Idle exactly at the value. setPosition and stop alone would not do during a glide: the
	// glide step that setPosition runs puts the position short of the value by what is left
	// of the glide, and stop keeps that.
	void jumpTo(int value);
	// The finger was lifted: glides from the measured velocity to a rest in [minimum, maximum]
	// (the minimum wins when they cross) snapped to a multiple of the step.
	void release(int minimum, int maximum, int step);

	bool isMoving() const;
	bool isSettling() const;

private:
	void restart();
	void land();

	Stopwatch m_stopwatch;
	float m_position;
	float m_lastSample;
	float m_velocity;
	float m_target;
	bool m_settling;
	bool m_moving;
};

#endif
