/*
 * Writes and reads the interrupt action as an empty "0000" form nested in the "AINT" form, since
 * it has nothing else to store.
 */
#include "shared/ability/objectAction/AbilityInterruptObjectAction.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AbilityInterruptObjectActionNamespace
{
	Tag const cms_interruptVersion = makeTag("0000");
}

using namespace AbilityInterruptObjectActionNamespace;

Tag const AbilityInterruptObjectAction::cms_tag = makeTag("AINT");
char const * const AbilityInterruptObjectAction::cms_name = "AbilityInterruptObjectAction";

void AbilityInterruptObjectAction::write(DataFileWriteInterface & writer) const
{
	// Both forms are written even without data, matching what load enters.
	writer.insertForm(cms_tag);
	writer.insertForm(cms_interruptVersion);
	writer.exitForm();
	writer.exitForm();
}

void AbilityInterruptObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is only reported, and the reader is still asked to enter a "0000" form.
	if (reader.getCurrentTag() != cms_interruptVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_interruptVersion);
	reader.exitForm();
	reader.exitForm();
}
