/*
 * Checks whether an object has a named animation-state modifier: it asks the object's has-modifier
 * query with the name's CRC and compares the answer to a stored flag. install registers it with
 * the factory so data files can create it. create(reader) and write handle the same form layout,
 * and encodeData and decodeData move the two fields to and from an editor that offers the table's
 * names. validate only warns, through the table.
 */
#include "shared/animation/CheckAnimationStateModifierObjectPrerequisite.h"

#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <cstdio>

namespace CheckAnimationStateModifierObjectPrerequisiteNamespace
{
	char const * const cms_animationStateModifierPrerequisiteName = "CheckAnimationStateModifierObjectPrerequisite";
	char const * const cms_animationStateModifierEntryName = "animationStateModifier";
	char const * const cms_animationStateModifierValueEntryName = "value";
	Tag const cms_animationStateModifierVersion0000 = makeTag("0000");
	Tag const cms_animationStateModifierDataTag = makeTag("DATA");
}

using namespace CheckAnimationStateModifierObjectPrerequisiteNamespace;

Tag const CheckAnimationStateModifierObjectPrerequisite::cms_tag = makeTag("ASOP");

void CheckAnimationStateModifierObjectPrerequisite::install()
{
	// Both creators are registered: the default one and the one that reads the form.
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_animationStateModifierPrerequisiteName, create, create);
	ExitChain::add(remove, cms_animationStateModifierPrerequisiteName);
}

void CheckAnimationStateModifierObjectPrerequisite::remove()
{
	// Run from the exit chain, it undoes the registration by tag.
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> CheckAnimationStateModifierObjectPrerequisite::create()
{
	return std::make_shared<CheckAnimationStateModifierObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> CheckAnimationStateModifierObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<CheckAnimationStateModifierObjectPrerequisite> const prerequisite = std::make_shared<CheckAnimationStateModifierObjectPrerequisite>();
	reader.enterForm(cms_tag);
	// A version tag other than "0000" is reported before that form is entered.
	if (reader.getCurrentTag() != cms_animationStateModifierVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_animationStateModifierVersion0000);
	reader.enterChunk(cms_animationStateModifierDataTag);
	reader.readString(prerequisite->m_animationStateModifier);
	// Any non-zero byte reads as true.
	prerequisite->m_value = reader.readInt8() != 0;
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
	return prerequisite;
}

// Defaults to the empty name and false.
CheckAnimationStateModifierObjectPrerequisite::CheckAnimationStateModifierObjectPrerequisite() :
	CheckAnimationStateModifierObjectPrerequisite(CrcString(), false)
{
}

CheckAnimationStateModifierObjectPrerequisite::CheckAnimationStateModifierObjectPrerequisite(CrcString const & animationStateModifier, bool const value) :
	ObjectPrerequisite(),
	m_animationStateModifier(animationStateModifier),
	m_value(value)
{
}

CrcString const & CheckAnimationStateModifierObjectPrerequisite::getAnimationStateModifier() const
{
	return m_animationStateModifier;
}

bool CheckAnimationStateModifierObjectPrerequisite::getValue() const
{
	return m_value;
}

bool CheckAnimationStateModifierObjectPrerequisite::isSatisfied(Object const & object) const
{
	// A fresh answerer on each call, so nothing carries over between calls; callers that keep one
	// use test directly.
	RememberedAnswerer answerer;
	return test(object, answerer);
}

std::string CheckAnimationStateModifierObjectPrerequisite::describe() const
{
	char text[1024];
	// E.g. name "x" with true gives CheckAnimationStateModifierObjectPrerequisite ("x" is true);
	// the buffer cuts longer text at 1023 characters.
	snprintf(text, sizeof(text), "%s (\"%s\" is %s)", cms_animationStateModifierPrerequisiteName, m_animationStateModifier.getString(), m_value ? "true" : "false");
	return text;
}

char const * CheckAnimationStateModifierObjectPrerequisite::getName() const
{
	return cms_animationStateModifierPrerequisiteName;
}

void CheckAnimationStateModifierObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	// The editor offers the table's current names as the choices.
	encoder.setStringSelection(cms_animationStateModifierEntryName, AnimationStateModifierTable::getModifiers(), m_animationStateModifier);
	encoder.setBoolean(cms_animationStateModifierValueEntryName, m_value);
}

void CheckAnimationStateModifierObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	// Reads back the same two entries that encodeData sets.
	encoder.getStringSelection(cms_animationStateModifierEntryName, m_animationStateModifier);
	encoder.getBoolean(cms_animationStateModifierValueEntryName, m_value);
}

void CheckAnimationStateModifierObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_animationStateModifierVersion0000);
	writer.insertChunk(cms_animationStateModifierDataTag);
	writer.writeString(m_animationStateModifier, cms_animationStateModifierEntryName);
	// Written as 1 or 0, which create(reader) reads back as non-zero or zero.
	writer.writeInt8(m_value ? 1 : 0, cms_animationStateModifierValueEntryName);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void CheckAnimationStateModifierObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The owner's name is the warning's context.
	AnimationStateModifierTable::validateModifier(m_animationStateModifier, ownerName);
}
