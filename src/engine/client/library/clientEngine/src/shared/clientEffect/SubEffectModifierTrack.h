#ifndef INCLUDED_SubEffectModifierTrack_H
#define INCLUDED_SubEffectModifierTrack_H

#include "shared/core/Types.h"

#include <map>
#include <memory>

class CrcString;
class DataFileReadInterface;
class DataFileWriteInterface;
class SubEffectModifier;

// The timeline of one sub-effect template: its modifiers, each over a window of effect time
// [start, end] in seconds, ordered by start, then end (equal windows keep the order they were
// added in). A modifier is on the track at most once. Windows never start below 0; a
// single-shot modifier's window is one instant. The track's range spans every window and 0.
//
//   FORM "SEMT" > FORM "0000" > FORM "MODC" > CHUNK "0000" (uint32 count), FORM "MODO" >
//   FORM "0000" > count times FORM "CLSS" > CHUNK "0000" (class name, float start, float
//   end), then the modifier's own form
class SubEffectModifierTrack
{
public:
	struct Window
	{
		float start;
		float end;
	};

	// Start, then end, ascending; a NaN from a file sorts after every number, so that the
	// order stays strict whatever the file holds.
	struct WindowLess
	{
		bool operator()(Window const & lhs, Window const & rhs) const;
	};

	typedef std::multimap<Window, std::shared_ptr<SubEffectModifier>, WindowLess> Modifiers;

	SubEffectModifierTrack();
	SubEffectModifierTrack(SubEffectModifierTrack const &) = delete;
	SubEffectModifierTrack & operator=(SubEffectModifierTrack const &) = delete;

	// Nothing for an empty pointer. Replaces the modifier's own entry; a single-shot one ends
	// where it starts, a reversed window is turned round, and the window starts at 0 at the
	// earliest.
	void add(std::shared_ptr<SubEffectModifier> const & modifier, float start, float end);
	void remove(SubEffectModifier const * modifier);
	// (0, 0) grown by every window's ends.
	void computeTimeRange();
	Window const & getTimeRange() const;
	// (largest float, its negative) for a modifier that is not on the track.
	Window getWindow(SubEffectModifier const * modifier) const;
	Modifiers const & getModifiers() const;

	// Counts the changes of every track (entries added or removed), so that what is built
	// from tracks (each effect template's timeline) knows when to build again.
	static uint32 getChangeCount();
	// Whether the window meets the frame's window [previous, current], both ends included.
	static bool isActive(Window const & window, float const previous, float const current)
	{
		return window.start <= current && window.end >= previous;
	}

	// Adds the active entries in track order; the output is cleared first unless keep is set.
	void collect(float previous, float current, Modifiers & output, bool keep) const;
	void validate(CrcString const & context) const;

	// The count must match the entries present (a format error naming the file otherwise).
	void read(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;

private:
	void readModifier(DataFileReadInterface & reader);

	Window m_timeRange;
	Modifiers m_modifiers;
};

#endif
