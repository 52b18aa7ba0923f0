/*
 * Implements the always-false prerequisite registered under F_OP. It stores nothing but a version
 * marker, carries no editor fields, and warns on every validation.
 */
#include "shared/objectPrerequisite/FalseObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace FalseObjectPrerequisiteNamespace
{
	Tag const cms_falseVersion = makeTag("0000");
}

using namespace FalseObjectPrerequisiteNamespace;

Tag const FalseObjectPrerequisite::cms_tag = makeTag("F_OP");
// This one string is registered as the kind's name and is returned by both describe and getName.
char const * const FalseObjectPrerequisite::cms_name = "FalseObjectPrerequisite (DO NOT USE)";

void FalseObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_name, create, create);
	ExitChain::add(remove, cms_name);
}

void FalseObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> FalseObjectPrerequisite::create()
{
	return std::make_shared<FalseObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> FalseObjectPrerequisite::create(DataFileReadInterface & reader)
{
	// The version is an empty chunk here, not a form.
	reader.enterForm(cms_tag);
	// An unknown version is reported and reading goes on.
	if (reader.getCurrentTag() != cms_falseVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_falseVersion);
	// The chunk carries no data, so it is left at once.
	reader.exitChunk();
	reader.exitForm();
	// Nothing read affects the result, and every instance behaves the same.
	return std::make_shared<FalseObjectPrerequisite>();
}

FalseObjectPrerequisite::FalseObjectPrerequisite() = default;

bool FalseObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}

std::string FalseObjectPrerequisite::describe() const
{
	return cms_name;
}

char const * FalseObjectPrerequisite::getName() const
{
	return cms_name;
}

void FalseObjectPrerequisite::encodeData(DataEncoder &, void *) const
{
}

void FalseObjectPrerequisite::decodeData(DataEncoder const &, void *)
{
}

void FalseObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Mirrors the reader create: form F_OP holding one empty chunk "0000".
	writer.insertChunk(cms_falseVersion);
	writer.exitChunk();
	writer.exitForm();
}

void FalseObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The warning fires on every call and names the owner, for example "X should not be using
	// FalseObjectPrerequisite (DO NOT USE)".
	WARNING(true, ("%s should not be using %s", ownerName.getString(), cms_name));
}
