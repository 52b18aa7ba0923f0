/*
 * Keeps a sub-effect template's modifiers in a multimap ordered by window, and moves them to and
 * from the file. Every change to the entries goes through add or remove, which recompute the
 * track's range and bump a change counter shared by all tracks. collect picks, in track order, the
 * entries whose window meets a frame's span. Reading builds each modifier by class name through
 * the factory, reads its own data, and only then places it with add.
 */
#include "shared/clientEffect/SubEffectModifierTrack.h"

#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <algorithm>
#include <atomic>
#include <cfloat>

namespace SubEffectModifierTrackNamespace
{
	Tag const cms_modifierTrackTag = makeTag("SEMT");
	Tag const cms_modifierTrackVersion = makeTag("0000");
	Tag const cms_modifierTrackCountTag = makeTag("MODC");
	Tag const cms_modifierTrackListTag = makeTag("MODO");
	Tag const cms_modifierTrackEntryTag = makeTag("CLSS");
	Tag const cms_modifierTrackInnerTag = makeTag("0000");

	// Shared by all tracks and only ever incremented; relaxed order because readers take nothing
	// from it but the number.
	std::atomic<uint32> ms_changeCount(0);

	// NaN after every number and equivalent to itself.
	bool lessModifierTime(float const lhs, float const rhs)
	{
		// When rhs is NaN, every number is less and a NaN is not, so two NaNs are equivalent; when
		// rhs is a number, a NaN lhs fails the plain compare, so NaN is never less than a number.
		if (rhs != rhs)
			return lhs == lhs;
		return lhs < rhs;
	}
}

using namespace SubEffectModifierTrackNamespace;

bool SubEffectModifierTrack::WindowLess::operator()(Window const & lhs, Window const & rhs) const
{
	if (lessModifierTime(lhs.start, rhs.start))
		return true;
	if (lessModifierTime(rhs.start, lhs.start))
		return false;
	return lessModifierTime(lhs.end, rhs.end);
}

SubEffectModifierTrack::SubEffectModifierTrack() :
	m_timeRange{0.0f, 1.0f},
	m_modifiers()
{
}

void SubEffectModifierTrack::add(std::shared_ptr<SubEffectModifier> const & modifier, float start, float end)
{
	if (!modifier)
		return;
	// Dropping any earlier entry first keeps the modifier on the track at most once, so a second
	// add just moves it.
	remove(modifier.get());
	// The flag is read here, so a modifier's own data must be read before it is added. Example: a
	// single-shot one over (2, 5) gets (2, 2); a plain one over (3, 1) is turned round to (1, 3).
	if (modifier->isSingleShot())
		end = start;
	else if (start > end)
		std::swap(start, end);
	// Inserted after the entries of an equal window.
	m_modifiers.emplace(Window{std::max(start, 0.0f), std::max(start, end)}, modifier);
	computeTimeRange();
	ms_changeCount.fetch_add(1, std::memory_order_relaxed);
}

void SubEffectModifierTrack::remove(SubEffectModifier const * const modifier)
{
	// A linear search by pointer; the first match is the only one, since add keeps each modifier
	// once. A pointer not on the track, null included, changes nothing and leaves the count alone.
	for (Modifiers::iterator entry = m_modifiers.begin(); entry != m_modifiers.end(); ++entry)
		if (entry->second.get() == modifier)
		{
			m_modifiers.erase(entry);
			computeTimeRange();
			ms_changeCount.fetch_add(1, std::memory_order_relaxed);
			return;
		}
}

void SubEffectModifierTrack::computeTimeRange()
{
	// Starting at (0, 0) keeps 0 inside the range even for an empty track: windows (1, 3) and (2,
	// 5) give (0, 5). A NaN end fails both compares and leaves the range alone.
	m_timeRange = Window{0.0f, 0.0f};
	for (Modifiers::value_type const & entry : m_modifiers)
		for (float const value : {entry.first.start, entry.first.end})
		{
			if (value < m_timeRange.start)
				m_timeRange.start = value;
			if (value > m_timeRange.end)
				m_timeRange.end = value;
		}
}

SubEffectModifierTrack::Window const & SubEffectModifierTrack::getTimeRange() const
{
	return m_timeRange;
}

SubEffectModifierTrack::Window SubEffectModifierTrack::getWindow(SubEffectModifier const * const modifier) const
{
	for (Modifiers::value_type const & entry : m_modifiers)
		if (entry.second.get() == modifier)
			return entry.first;
	// The sentinel's start exceeds every finite time, so isActive never finds it active.
	return Window{FLT_MAX, -FLT_MAX};
}

SubEffectModifierTrack::Modifiers const & SubEffectModifierTrack::getModifiers() const
{
	return m_modifiers;
}

uint32 SubEffectModifierTrack::getChangeCount()
{
	return ms_changeCount.load(std::memory_order_relaxed);
}

void SubEffectModifierTrack::collect(float const previous, float const current, Modifiers & output, bool const keep) const
{
	// Inserting with the end as hint keeps track order among equal windows and, with keep set,
	// puts new entries after equal ones already gathered.
	if (!keep)
		output.clear();
	// Example: window (1, 2) meets the frame (1.5, 3), since 1 <= 3 and 2 >= 1.5; a single-shot
	// (2, 2) meets (1.9, 2.1) but not (2.1, 2.2).
	for (Modifiers::value_type const & entry : m_modifiers)
		if (isActive(entry.first, previous, current))
			output.insert(output.end(), entry);
}

void SubEffectModifierTrack::validate(CrcString const & context) const
{
	for (Modifiers::value_type const & entry : m_modifiers)
		entry.second->validate(context);
}

// ======================================================================

void SubEffectModifierTrack::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_modifierTrackTag);
	if (reader.getCurrentTag() != cms_modifierTrackVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_modifierTrackVersion);

	reader.enterForm(cms_modifierTrackCountTag);
	reader.enterChunk(cms_modifierTrackInnerTag);
	uint32 const count = reader.readUint32();
	reader.exitChunk();
	reader.exitForm();

	// The count is a word of the file: nothing is reserved from it, and it must name the
	// entries that are there.
	reader.enterForm(cms_modifierTrackListTag);
	reader.enterForm(cms_modifierTrackInnerTag);
	uint32 entries = 0;
	while (!reader.isAtEndOfForm())
	{
		// Checked before reading, so a surplus entry is rejected before its modifier is built.
		if (entries == count)
			DataFileError::throwFormatError("SubEffectModifierTrack: [%s] holds more modifiers than its count of %u, path=[%s]", reader.getFileName().getString(), count, reader.getCurrentPath().c_str());
		readModifier(reader);
		++entries;
	}
	if (entries != count)
		DataFileError::throwFormatError("SubEffectModifierTrack: [%s] holds %u modifiers, not the %u of its count, path=[%s]", reader.getFileName().getString(), entries, count, reader.getCurrentPath().c_str());
	reader.exitForm();
	reader.exitForm();

	reader.exitForm();
	reader.exitForm();
	computeTimeRange();
}

void SubEffectModifierTrack::readModifier(DataFileReadInterface & reader)
{
	reader.enterForm(cms_modifierTrackEntryTag);
	reader.enterChunk(cms_modifierTrackInnerTag);
	CrcString className;
	reader.readString(className);
	float const start = reader.readFloat();
	float const end = reader.readFloat();
	reader.exitChunk();
	// The factory is fatal for an unbound class name; the modifier's own form follows the chunk
	// inside the CLSS form.
	std::shared_ptr<SubEffectModifier> const modifier = SubEffectModifierFactory::create(className);
	if (modifier)
		modifier->read(reader);
	reader.exitForm();
	// The stored window may differ from the file's, as add clamps, turns round or collapses it.
	add(modifier, start, end);
}

void SubEffectModifierTrack::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_modifierTrackTag);
	writer.insertForm(cms_modifierTrackVersion);

	writer.insertForm(cms_modifierTrackCountTag);
	writer.insertChunk(cms_modifierTrackInnerTag);
	// The map's size, the same entries the loop writes, so read's count check holds.
	writer.writeUint32(static_cast<uint32>(m_modifiers.size()), nullptr);
	writer.exitChunk();
	writer.exitForm();

	writer.insertForm(cms_modifierTrackListTag);
	writer.insertForm(cms_modifierTrackInnerTag);
	for (Modifiers::value_type const & entry : m_modifiers)
	{
		writer.insertForm(cms_modifierTrackEntryTag);
		writer.insertChunk(cms_modifierTrackInnerTag);
		writer.writeString(entry.second->getTypeName(), nullptr);
		writer.writeFloat(entry.first.start, nullptr);
		writer.writeFloat(entry.first.end, nullptr);
		writer.exitChunk();
		entry.second->write(writer);
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();

	writer.exitForm();
	writer.exitForm();
}
