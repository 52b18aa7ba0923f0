/*
 * Reads and writes the heal kinds' nested form: the kind's tag, then its version, with the minimum
 * and maximum heal formulas inside. It maps those formulas to the editor under the "Minimum Heal"
 * and "Maximum Heal" labels. perform does nothing at this level.
 */
#include "shared/ability/abilityAction/HealAbilityAction.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace HealAbilityActionNamespace
{
	char const * const cs_minimumHealLabel = "Minimum Heal";
	char const * const cs_maximumHealLabel = "Maximum Heal";
}

using namespace HealAbilityActionNamespace;

HealAbilityAction::HealAbilityAction() = default;

HealAbilityAction::HealAbilityAction(Tag const tag, Tag const version, DataFileReadInterface & reader)
{
	reader.enterForm(tag);
	// Any other version tag is reported. The kind's getVersion, which write uses, must return the
	// same tag passed in here.
	if (reader.getCurrentTag() != version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	readFormulas(reader);
	reader.exitForm();
	reader.exitForm();
}

void HealAbilityAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getTag());
	writer.insertForm(getVersion());
	writeFormulas(writer);
	writer.exitForm();
	writer.exitForm();
}

void HealAbilityAction::decodeData(DataEncoder const & encoder)
{
	decodeFormulas(encoder, cs_minimumHealLabel, cs_maximumHealLabel);
}

void HealAbilityAction::encodeData(DataEncoder & encoder) const
{
	encodeFormulas(encoder, cs_minimumHealLabel, cs_maximumHealLabel);
}

void HealAbilityAction::perform(Object &, Object &) const
{
}
