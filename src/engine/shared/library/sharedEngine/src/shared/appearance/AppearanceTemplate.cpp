/*
 * Keeps what every appearance template kind shares: a source name, three extents and an optional
 * hardpoint map. A kind fills these either from the shared "APPR" form through load or through the
 * extent setters. Afterwards the getters answer those values, or empty pointers when a part is
 * absent. drawDebugInformation draws the hardpoints and then the kind's debugDraw hook.
 */
#include "shared/appearance/AppearanceTemplate.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/extent/Extent.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/graphics/DebugDraw.h"

namespace AppearanceTemplateNamespace
{
	Tag const cms_sharedFormTag = makeTag("APPR");
	Tag const cms_sharedFormVersion = makeTag("0000");
	Tag const cms_sourceNameTag = makeTag("SRC ");
}

using namespace AppearanceTemplateNamespace;

AppearanceTemplate::AppearanceTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_sourceName(),
	m_renderExtent(),
	m_collisionExtent(),
	m_occlusionExtent(),
	m_hardpoints()
{
}

AppearanceTemplate::~AppearanceTemplate() = default;

void AppearanceTemplate::validate() const
{
	// Only warns: an occlusion extent of another kind is kept and still returned.
	WARNING(m_occlusionExtent && !m_occlusionExtent->asIndexedTriangleListExtent(), ("Occlusion extent found that is not a mesh (IndexedTriangleListExtent) extent"));
}

std::shared_ptr<Extent const> AppearanceTemplate::getRenderExtent() const
{
	return m_renderExtent;
}

std::shared_ptr<Extent const> AppearanceTemplate::getCollisionExtent() const
{
	return m_collisionExtent;
}

std::shared_ptr<Extent const> AppearanceTemplate::getOcclusionExtent() const
{
	return m_occlusionExtent;
}

Transform const * AppearanceTemplate::findHardpoint(CrcString const & name) const
{
	// Null when the template has no hardpoint map or the map lacks the name.
	return m_hardpoints ? m_hardpoints->findHardpoint(name) : nullptr;
}

void AppearanceTemplate::getHardpointNames(std::vector<CrcString> & names) const
{
	if (m_hardpoints)
		m_hardpoints->getHardpointNames(names);
}

MeshAppearanceTemplate const * AppearanceTemplate::asMeshAppearanceTemplate() const
{
	return nullptr;
}

ParticleAppearanceTemplate const * AppearanceTemplate::asParticleAppearanceTemplate() const
{
	return nullptr;
}

void AppearanceTemplate::debugDraw(Transform const &) const
{
}

// Reads the source name chunk, then one extent form each for render, collision and occlusion, in
// that order, then the hardpoint map.
void AppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_sharedFormTag);
	// An unexpected version tag is reported before the version form is entered.
	if (reader.getCurrentTag() != cms_sharedFormVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_sharedFormVersion);

	reader.enterChunk(cms_sourceNameTag);
	reader.readString(m_sourceName);
	reader.exitChunk();

	m_renderExtent = ExtentFactory::create(reader);
	m_collisionExtent = ExtentFactory::create(reader);
	m_occlusionExtent = ExtentFactory::create(reader);
	m_hardpoints = HardpointMap::create(reader);

	// The two exits match the two entered forms, leaving the reader after "APPR" for the kind's
	// own data.
	reader.exitForm();
	reader.exitForm();
}

void AppearanceTemplate::setRenderExtent(std::shared_ptr<Extent const> const & extent)
{
	m_renderExtent = extent;
}

void AppearanceTemplate::setCollisionExtent(std::shared_ptr<Extent const> const & extent)
{
	m_collisionExtent = extent;
}

void AppearanceTemplate::setOcclusionExtent(std::shared_ptr<Extent const> const & extent)
{
	m_occlusionExtent = extent;
}

// The map is handed out as const, so callers cannot change the template's hardpoints.
std::shared_ptr<HardpointMap const> AppearanceTemplate::getHardpointMap() const
{
	return m_hardpoints;
}

void AppearanceTemplate::drawDebugInformation(Transform const & transform) const
{
	// The hardpoints are drawn only while debug drawing is enabled, but the kind's hook is always
	// called.
	if (DebugDraw::isEnabled() && m_hardpoints)
		m_hardpoints->debugDraw(transform, "appearance");
	debugDraw(transform);
}
