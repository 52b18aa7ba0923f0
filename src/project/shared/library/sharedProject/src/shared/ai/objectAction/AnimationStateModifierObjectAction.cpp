/*
 * Defines the shared body of the add and remove animation-state modifier actions, which differ
 * only in tag and name. One modifier name is their whole data. write and load nest it as outer
 * form, version form "0000", chunk "DATA", and the outer form is named by getTag(). encodeData and
 * decodeData pass it to and from the editor under the key "modifier".
 */
#include "shared/ai/objectAction/AnimationStateModifierObjectAction.h"

#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AnimationStateModifierObjectActionNamespace
{
	// The version form, the data chunk and the editor key, shared by write, load and the encoders.
	Tag const cs_modifierActionVersion = makeTag("0000");
	Tag const cs_modifierActionData = makeTag("DATA");
	char const * const cs_modifierKey = "modifier";
}

using namespace AnimationStateModifierObjectActionNamespace;

Tag const AddAnimationStateModifierObjectAction::cms_tag = makeTag("AASM");
char const * const AddAnimationStateModifierObjectAction::cms_name = "AddAnimationStateModifierObjectAction";
Tag const RemoveAnimationStateModifierObjectAction::cms_tag = makeTag("RASM");
char const * const RemoveAnimationStateModifierObjectAction::cms_name = "RemoveAnimationStateModifierObjectAction";

CrcString const & AnimationStateModifierObjectAction::getModifier() const
{
	return m_modifier;
}

// Empty: the modifier is only carried as data here.
void AnimationStateModifierObjectAction::perform(Object &) const
{
}

// Each insert must be matched by an exit in reverse order: the chunk, then the version form, then
// the outer form.
void AnimationStateModifierObjectAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getTag());
	writer.insertForm(cs_modifierActionVersion);
	writer.insertChunk(cs_modifierActionData);
	writer.writeString(m_modifier, cs_modifierKey);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void AnimationStateModifierObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(getTag());
	// A version other than "0000" is reported before the version form is entered.
	if (reader.getCurrentTag() != cs_modifierActionVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_modifierActionVersion);
	reader.enterChunk(cs_modifierActionData);
	// The read order must mirror write: outer form, version form, chunk, then the one string.
	reader.readString(m_modifier);
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

void AnimationStateModifierObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// Reads the chosen name back into m_modifier.
	encoder.getStringSelection(cs_modifierKey, m_modifier);
}

void AnimationStateModifierObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// Offers the modifier table's names as choices, with the current modifier selected.
	encoder.setStringSelection(cs_modifierKey, AnimationStateModifierTable::getModifiers(), m_modifier);
}

std::string AnimationStateModifierObjectAction::describe() const
{
	return std::string(getName()) + " " + m_modifier.getStdString();
}

// The table decides whether the name is known, and reports against ownerName.
void AnimationStateModifierObjectAction::validate(CrcString const & ownerName, void *) const
{
	AnimationStateModifierTable::validateModifier(m_modifier, ownerName);
}
