#include "shared/collision/CollisionTemplate.h"

#include "shared/collision/Collision.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace CollisionTemplateNamespace
{
	Tag const cms_collisionTemplateTag = makeTag("COLT");
	Tag const cms_version0000 = makeTag("0000");

	CollisionTemplate::Implementation * ms_collisionTemplateImplementation = nullptr;
}

using namespace CollisionTemplateNamespace;

CollisionTemplate::Implementation::~Implementation() = default;

void CollisionTemplate::install(Implementation * const implementation)
{
	ms_collisionTemplateImplementation = implementation;
}

std::shared_ptr<CollisionTemplate> CollisionTemplate::load(DataFileReadInterface & reader)
{
	std::shared_ptr<Collision> collision;
	reader.enterForm(cms_collisionTemplateTag);
	if (reader.getCurrentTag() != cms_version0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version0000);
	if (ms_collisionTemplateImplementation)
		collision = ms_collisionTemplateImplementation->read(reader);
	// Without a reader the collision's form is passed over whole.
	while (!reader.isAtEndOfForm())
		reader.skipCurrentBlock();
	reader.exitForm();
	reader.exitForm();
	return std::make_shared<CollisionTemplate>(collision);
}

std::shared_ptr<CollisionTemplate> CollisionTemplate::generate(std::vector<std::shared_ptr<Object>> const & objects)
{
	if (!ms_collisionTemplateImplementation)
		return {};
	return std::make_shared<CollisionTemplate>(ms_collisionTemplateImplementation->generate(objects));
}

CollisionTemplate::CollisionTemplate(std::shared_ptr<Collision> const & collision) :
	m_collision(collision)
{
}

void CollisionTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_collisionTemplateTag);
	writer.insertForm(cms_version0000);
	if (m_collision)
		m_collision->write(writer);
	writer.exitForm();
	writer.exitForm();
}

std::shared_ptr<Collision> const & CollisionTemplate::getCollision() const
{
	return m_collision;
}
