/*
 * Keeps an ordered list of ability actions for an object action and carries it between files, the
 * editor and validation. Performing does nothing here. Writing and loading nest the list in a
 * "0000" form inside the "AAOA" form, with one ability-action form per entry, rebuilt through
 * AbilityActionFactory.
 */
#include "shared/ability/objectAction/AbilityActionObjectAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AbilityActionObjectActionNamespace
{
	Tag const cms_abilityActionListVersion = makeTag("0000");
	char const * const cs_abilityActionLabel = "ability action";
}

using namespace AbilityActionObjectActionNamespace;

Tag const AbilityActionObjectAction::cms_tag = makeTag("AAOA");
char const * const AbilityActionObjectAction::cms_name = "AbilityActionObjectAction";

AbilityAction::List const & AbilityActionObjectAction::getAbilityActions() const
{
	return m_abilityActions;
}

void AbilityActionObjectAction::perform(Object &) const
{
}

void AbilityActionObjectAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_abilityActionListVersion);
	// Null entries are skipped, so the written list can be shorter than the one in memory.
	for (std::shared_ptr<AbilityAction const> const & action : m_abilityActions)
		if (action)
			action->write(writer);
	writer.exitForm();
	writer.exitForm();
}

void AbilityActionObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_abilityActionListVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_abilityActionListVersion);
	// The list is cleared first, so loading replaces it instead of adding to it.
	m_abilityActions.clear();
	// Reads until the version form ends, and each entry is whatever the factory builds from the
	// next form.
	while (!reader.isAtEndOfForm())
		m_abilityActions.push_back(AbilityActionFactory::create(reader));
	reader.exitForm();
	reader.exitForm();
}

void AbilityActionObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	AbilityActionFactory::decodeAbilityActions(cs_abilityActionLabel, m_abilityActions, encoder);
}

void AbilityActionObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	AbilityActionFactory::encodeAbilityActions(cs_abilityActionLabel, m_abilityActions, encoder);
}

std::string AbilityActionObjectAction::describe() const
{
	return cms_name;
}

void AbilityActionObjectAction::validate(CrcString const & ownerName, void *) const
{
	// Every entry goes through AbilityAction::callValidate, null ones included.
	for (std::shared_ptr<AbilityAction const> const & action : m_abilityActions)
		AbilityAction::callValidate(action, ownerName);
}
