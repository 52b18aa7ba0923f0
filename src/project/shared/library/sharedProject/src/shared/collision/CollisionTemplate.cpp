/*
 * Reads and writes a collision wrapped in form "COLT" > form "0000", where an empty "0000" form
 * stands for no collision. Creation goes through load, generate or the constructor. validate and
 * cloneCollision act only when a collision is held.
 */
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
}

using namespace CollisionTemplateNamespace;

std::shared_ptr<CollisionTemplate> CollisionTemplate::load(DataFileReadInterface & reader)
{
	std::shared_ptr<Collision> collision;
	reader.enterForm(cms_collisionTemplateTag);
	// An unknown version is reported before the form is entered; the form is then still entered as
	// "0000".
	if (reader.getCurrentTag() != cms_version0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version0000);
	// An empty version form leaves the collision null, so the template holds none.
	if (!reader.isAtEndOfForm())
		collision = Collision::load(reader);
	// The forms are left in reverse order of entry, version form first.
	reader.exitForm();
	reader.exitForm();
	return std::make_shared<CollisionTemplate>(collision);
}

std::shared_ptr<CollisionTemplate> CollisionTemplate::generate(std::vector<std::shared_ptr<Object>> const & objects)
{
	return std::make_shared<CollisionTemplate>(Collision::generate(objects));
}

CollisionTemplate::CollisionTemplate(std::shared_ptr<Collision> const & collision) :
	m_collision(collision)
{
}

void CollisionTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_collisionTemplateTag);
	writer.insertForm(cms_version0000);
	// With no collision held, an empty "0000" form is written, and load reads it back as no
	// collision.
	if (m_collision)
		m_collision->write(writer);
	writer.exitForm();
	writer.exitForm();
}

void CollisionTemplate::validate() const
{
	if (m_collision)
		m_collision->validate();
}

std::shared_ptr<Collision> const & CollisionTemplate::getCollision() const
{
	return m_collision;
}

std::shared_ptr<Collision> CollisionTemplate::cloneCollision() const
{
	// With no collision held, an empty pointer is returned rather than a fresh collision.
	return m_collision ? m_collision->clone() : std::shared_ptr<Collision>();
}
