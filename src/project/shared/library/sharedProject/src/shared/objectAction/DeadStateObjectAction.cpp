/*
 * Gives the dead-state action its tag and name, and overrides write and load so that its empty
 * version block is always a form rather than the chunk its base writes by default.
 */
#include "shared/objectAction/DeadStateObjectAction.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace DeadStateObjectActionNamespace
{
	Tag const cms_deadStateVersion = makeTag("0000");
}

using namespace DeadStateObjectActionNamespace;

Tag const DeadStateObjectAction::cms_tag = makeTag("DSOA");
char const * const DeadStateObjectAction::cms_name = "DeadStateObjectAction";

void DeadStateObjectAction::write(DataFileWriteInterface & writer) const
{
	// Two nested forms with nothing inside; load must enter them in the same order.
	writer.insertForm(cms_tag);
	writer.insertForm(cms_deadStateVersion);
	writer.exitForm();
	writer.exitForm();
}

void DeadStateObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Checked before entering, so a file of another version goes to the reporter.
	if (reader.getCurrentTag() != cms_deadStateVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_deadStateVersion);
	reader.exitForm();
	reader.exitForm();
}
