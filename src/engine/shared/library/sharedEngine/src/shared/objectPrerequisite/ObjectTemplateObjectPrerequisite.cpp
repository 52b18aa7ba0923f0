/*
 * Implements the prerequisite that holds for objects made from one named object template. The
 * reader form of create reads an "OBTP" form whose single "0000" chunk holds the template name,
 * and write emits the same layout. The editor sees the name as a file choice under ".obt".
 * isSatisfied compares the object's template name with the stored one, and validate warns when no
 * file of that name exists.
 */
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace ObjectTemplateObjectPrerequisiteNamespace
{
	Tag const cms_objectTemplatePrerequisiteVersion = makeTag("0000");

	char const * const cms_objectTemplatePrerequisiteName = "ObjectTemplateObjectPrerequisite";
	char const * const cms_objectTemplatePrerequisiteEntryName = ".obt";
}

using namespace ObjectTemplateObjectPrerequisiteNamespace;

Tag const ObjectTemplateObjectPrerequisite::cms_tag = makeTag("OBTP");

void ObjectTemplateObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_objectTemplatePrerequisiteName, create, create);
	ExitChain::add(remove, "ObjectTemplateObjectPrerequisite");
}

void ObjectTemplateObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> ObjectTemplateObjectPrerequisite::create()
{
	return std::make_shared<ObjectTemplateObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> ObjectTemplateObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<ObjectTemplateObjectPrerequisite> const prerequisite = std::make_shared<ObjectTemplateObjectPrerequisite>();
	// Unlike the velocity kind, there is no nested version form: the version tag names the chunk
	// itself, so it is checked as the current tag before enterChunk.
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_objectTemplatePrerequisiteVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_objectTemplatePrerequisiteVersion);
	// create is a member, so it reads straight into the private name without going through
	// setObjectTemplateName.
	reader.readString(prerequisite->m_objectTemplateName);
	reader.exitChunk();
	reader.exitForm();
	return prerequisite;
}

// Holds an empty name until the reader form of create, setObjectTemplateName or decodeData gives
// it one.
ObjectTemplateObjectPrerequisite::ObjectTemplateObjectPrerequisite() :
	ObjectPrerequisite(),
	m_objectTemplateName()
{
}

CrcString const & ObjectTemplateObjectPrerequisite::getObjectTemplateName() const
{
	return m_objectTemplateName;
}

void ObjectTemplateObjectPrerequisite::setObjectTemplateName(CrcString const & objectTemplateName)
{
	m_objectTemplateName = objectTemplateName;
}

bool ObjectTemplateObjectPrerequisite::isSatisfied(Object const & object) const
{
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	// An object without a template fails whatever name is held; otherwise the template's name must
	// equal the stored CrcString.
	return objectTemplate && objectTemplate->getName() == m_objectTemplateName;
}

std::string ObjectTemplateObjectPrerequisite::describe() const
{
	// For the name abc the text reads obt == 'abc'.
	return std::string("obt == '") + m_objectTemplateName.getStdString() + "'";
}

char const * ObjectTemplateObjectPrerequisite::getName() const
{
	return cms_objectTemplatePrerequisiteName;
}

void ObjectTemplateObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	// The entry name ".obt" must match the one decodeData reads, or edits never reach
	// m_objectTemplateName.
	encoder.setFileName(cms_objectTemplatePrerequisiteEntryName, "choose object template", "object", m_objectTemplateName, false);
}

void ObjectTemplateObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getFileName(cms_objectTemplatePrerequisiteEntryName, m_objectTemplateName);
}

void ObjectTemplateObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cms_objectTemplatePrerequisiteVersion);
	// Written straight into the version chunk with no inner form, which is the layout create
	// reads.
	writer.writeString(m_objectTemplateName, "obt");
	writer.exitChunk();
	writer.exitForm();
}

void ObjectTemplateObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// A missing file only warns: loading and use go on, and the owner's name in the message tells
	// which data holds the name.
	WARNING(!FileSystem::exists(m_objectTemplateName, true), ("%s: %s does not exist for %s", ownerName.getString(), m_objectTemplateName.getString(), cms_objectTemplatePrerequisiteName));
}
