/*
 * Holds the list of modifier names in namespace state, filled by load from the table file and
 * emptied by remove. install puts those two steps on the initialize and exit chains and creates
 * the event context that load notifies after each read. Lookups from id to name scan the list.
 */
#include "shared/animation/AnimationStateModifierTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace AnimationStateModifierTableNamespace
{
	char const * const cms_animationStateModifierTableName = "AnimationStateModifierTable";
	Tag const cms_animationStateModifierTableFormTag = makeTag("ASMT");
	Tag const cms_animationStateModifierTableVersion = makeTag("0000");

	// Sorted by text after each load, not by CRC.
	std::vector<CrcString> ms_animationStateModifiers;
	std::shared_ptr<LocalEventContext> ms_animationStateModifierTableContext;

	CrcString const * findModifier(uint32 const modifierId)
	{
		// A linear scan; when CRCs are duplicated, the first name in text order wins.
		for (CrcString const & modifier : ms_animationStateModifiers)
			if (modifier.getCrc() == modifierId)
				return &modifier;
		return nullptr;
	}
}

using namespace AnimationStateModifierTableNamespace;

char const * const AnimationStateModifierTable::cms_fileName = "system/animationstatemodifier_table.xml";

void AnimationStateModifierTable::install()
{
	InitializeChain::add(load, cms_animationStateModifierTableName);
	ExitChain::add(remove, cms_animationStateModifierTableName);
	ms_animationStateModifierTableContext = std::make_shared<LocalEventContext>();
}

void AnimationStateModifierTable::remove()
{
	ms_animationStateModifiers.clear();
	ms_animationStateModifierTableContext.reset();
}

void AnimationStateModifierTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Each load replaces the names rather than adding to them.
	ms_animationStateModifiers.clear();
	reader->enterForm(cms_animationStateModifierTableFormTag);
	if (reader->getCurrentTag() != cms_animationStateModifierTableVersion)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterChunk(cms_animationStateModifierTableVersion);
	// Strings are read until the chunk ends; an empty chunk leaves no names.
	while (!reader->isAtEndOfChunk())
	{
		CrcString modifier;
		reader->readString(modifier);
		ms_animationStateModifiers.push_back(modifier);
	}
	reader->exitChunk();
	reader->exitForm();
	std::sort(ms_animationStateModifiers.begin(), ms_animationStateModifiers.end(), CrcStringTextLess());

	// The context is gone after remove, and then no event fires.
	if (ms_animationStateModifierTableContext)
		FileResource::getChangedEvent().fire(*ms_animationStateModifierTableContext);
}

std::vector<CrcString> const & AnimationStateModifierTable::getModifiers()
{
	return ms_animationStateModifiers;
}

CrcString const & AnimationStateModifierTable::getModifier(uint32 const modifierId)
{
	// A static empty name keeps the returned reference valid when no name matches.
	static CrcString const none;
	CrcString const * const modifier = findModifier(modifierId);
	return modifier ? *modifier : none;
}

void AnimationStateModifierTable::validateModifier(CrcString const & name, CrcString const & context)
{
	// An empty name never draws a warning.
	if (name.isEmpty())
		return;
	WARNING(!findModifier(name.getCrc()), ("%s: unknown animation state modifier '%s'", context.getString(), name.getString()));
}

EventContextOwner * AnimationStateModifierTable::getEventContextOwner()
{
	return ms_animationStateModifierTableContext.get();
}
