/*
 * A prerequisite kind that wraps a TargetSpecification. install registers its tag, name and two
 * creators with the ObjectPrerequisiteFactory. defaultCreate makes one with a fresh specification,
 * and create reads one from a data file. Editing, writing, validation and the description are all
 * handed to the owned specification, while isSatisfied answers false for every object.
 */
#include "shared/objectPrerequisite/ObjectExistsWithinRangeObjectPrerequisite.h"

#include "shared/target/TargetSpecification.h"

#include "shared/core/CallChain.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace ObjectExistsWithinRangeObjectPrerequisiteNamespace
{
	Tag const cms_objectExistsWithinRangeVersion = makeTag("0000");
}

using namespace ObjectExistsWithinRangeObjectPrerequisiteNamespace;

Tag const ObjectExistsWithinRangeObjectPrerequisite::cms_tag = makeTag("OEWR");
char const * const ObjectExistsWithinRangeObjectPrerequisite::cms_name = "ObjectExistsWithinRangeObjectPrerequisite";

void ObjectExistsWithinRangeObjectPrerequisite::install()
{
	// The exit chain entry added next undoes this registration at shutdown, so install must run
	// before any file naming "OEWR" is read.
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_name, defaultCreate, create);
	ExitChain::add(remove, cms_name);
}

void ObjectExistsWithinRangeObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> ObjectExistsWithinRangeObjectPrerequisite::defaultCreate()
{
	return std::make_shared<ObjectExistsWithinRangeObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> ObjectExistsWithinRangeObjectPrerequisite::create(DataFileReadInterface & reader)
{
	// The object is built with a default specification first, and load then replaces it with one
	// read from the file.
	std::shared_ptr<ObjectExistsWithinRangeObjectPrerequisite> const prerequisite = std::make_shared<ObjectExistsWithinRangeObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

ObjectExistsWithinRangeObjectPrerequisite::ObjectExistsWithinRangeObjectPrerequisite() :
	ObjectPrerequisite(),
	m_targetSpecification(std::make_shared<TargetSpecification>())
{
}

void ObjectExistsWithinRangeObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_objectExistsWithinRangeVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_objectExistsWithinRangeVersion);
	// The specification reads its own form from inside the version form. Reassigning the shared
	// pointer releases the default one made by the constructor.
	m_targetSpecification = std::make_shared<TargetSpecification>(reader);
	reader.exitForm();
	reader.exitForm();
}

TargetSpecification const & ObjectExistsWithinRangeObjectPrerequisite::getTargetSpecification() const
{
	return *m_targetSpecification;
}

bool ObjectExistsWithinRangeObjectPrerequisite::isSatisfied(Object const &) const
{
	// Always false, whatever the object.
	return false;
}

std::string ObjectExistsWithinRangeObjectPrerequisite::describe() const
{
	char buffer[512];
	// The specification's description follows the class name, as in
	// "ObjectExistsWithinRangeObjectPrerequisite <spec text>", bounded by the 512-byte buffer.
	return FormattedString<512>::sprintf(buffer, "%s %s", cms_name, m_targetSpecification->describe().c_str());
}

char const * ObjectExistsWithinRangeObjectPrerequisite::getName() const
{
	return cms_name;
}

void ObjectExistsWithinRangeObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	m_targetSpecification->encodeData(encoder);
}

void ObjectExistsWithinRangeObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	m_targetSpecification->decodeData(encoder);
}

void ObjectExistsWithinRangeObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// The nesting mirrors load: the tag form, then the version form, then the specification's own
	// data.
	writer.insertForm(cms_objectExistsWithinRangeVersion);
	m_targetSpecification->write(writer);
	writer.exitForm();
	writer.exitForm();
}

void ObjectExistsWithinRangeObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	m_targetSpecification->validate(ownerName);
}
