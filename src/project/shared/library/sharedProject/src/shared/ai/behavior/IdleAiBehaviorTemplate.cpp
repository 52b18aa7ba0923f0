/*
 * Reads and writes an idle behaviour's empty versioned form; with no values, validate and the
 * editor hooks do nothing.
 */
#include "shared/ai/behavior/IdleAiBehaviorTemplate.h"

#include "shared/ai/behavior/AiBehaviorForm.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace IdleAiBehaviorTemplateNamespace
{
	Tag const cs_idleVersion = makeTag("0000");
}

using namespace IdleAiBehaviorTemplateNamespace;

Tag const IdleAiBehaviorTemplate::cms_tag = makeTag("IDLE");
char const * const IdleAiBehaviorTemplate::cms_name = "IdleAiBehaviorTemplate";

void IdleAiBehaviorTemplate::load(DataFileReadInterface & reader)
{
	// The single version is passed as both accepted versions, so only "0000" is expected; the
	// version form is then entered and left empty, and the two exits close it and the kind's form.
	AiBehaviorForm::enterVersion(reader, cms_tag, cs_idleVersion, cs_idleVersion);
	reader.enterForm(cs_idleVersion);
	reader.exitForm();
	reader.exitForm();
}

void IdleAiBehaviorTemplate::write(DataFileWriteInterface & writer) const
{
	// Mirrors load: the kind's form holding one empty version form.
	writer.insertForm(cms_tag);
	writer.insertForm(cs_idleVersion);
	writer.exitForm();
	writer.exitForm();
}

void IdleAiBehaviorTemplate::validate(CrcString const &, std::shared_ptr<FileResource const> const &) const
{
}

void IdleAiBehaviorTemplate::encodeData(DataEncoder &, std::shared_ptr<FileResource const> const &) const
{
}

void IdleAiBehaviorTemplate::decodeData(DataEncoder const &)
{
}
