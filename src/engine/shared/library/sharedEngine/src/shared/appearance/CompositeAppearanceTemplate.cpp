/*
 * Loads a "CMPA" form into entries that each hold a child's file name, its fetched template and
 * its placement transform. The template then hands out CompositeAppearance instances that share
 * it. The constructor runs load before mergeExtents, because the merged extents come from the
 * loaded child templates and from the form's own extents, which the base load reads. install
 * registers create under "CMPA" and queues remove on the exit chain, which undoes that
 * registration.
 */
#include "shared/appearance/CompositeAppearanceTemplate.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/CompositeAppearance.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/extent/CompositeExtent.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/math/IndexedTriangleList.h"

namespace CompositeAppearanceTemplateNamespace
{
	char const * const cms_className = "CompositeAppearanceTemplate";
	Tag const cms_version0001 = makeTag("0001");
	Tag const cms_version0002 = makeTag("0002");
	Tag const cms_childTag = makeTag("APPR");

	// CompositeExtent holds its parts as changeable extents, though it never changes them:
	// the templates' own extents are shared with it as they are.
	std::shared_ptr<Extent> share(std::shared_ptr<Extent const> const & extent)
	{
		return std::const_pointer_cast<Extent>(extent);
	}

	std::shared_ptr<Extent const> makeComposite(CompositeExtent::ChildList const & parts)
	{
		// With no parts there is no extent at all rather than an empty composite, so a composite
		// whose children have no extents has none either.
		if (parts.empty())
			return std::shared_ptr<Extent const>();
		std::shared_ptr<CompositeExtent> const extent = std::make_shared<CompositeExtent>(parts);
		return extent;
	}
}

using namespace CompositeAppearanceTemplateNamespace;

Tag const CompositeAppearanceTemplate::cms_tag = makeTag("CMPA");

void CompositeAppearanceTemplate::install()
{
	AppearanceTemplateList::assignBinding(cms_tag, cms_className, "composite", create);
	ExitChain::add(CompositeAppearanceTemplate::remove, cms_className);
}

void CompositeAppearanceTemplate::remove()
{
	AppearanceTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<AppearanceTemplate> CompositeAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<CompositeAppearanceTemplate>(fileName, reader);
}

CompositeAppearanceTemplate::CompositeAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AppearanceTemplate(fileName),
	m_entries()
{
	load(reader);
	mergeExtents();
}

CompositeAppearanceTemplate::~CompositeAppearanceTemplate() = default;

Tag CompositeAppearanceTemplate::getTag() const
{
	return cms_tag;
}

std::shared_ptr<Appearance> CompositeAppearanceTemplate::createAppearance(Object * const owner) const
{
	// shared_from_this needs this template to be owned by a shared_ptr already, as create
	// provides; the appearance keeps that pointer, so the template outlives every appearance made
	// from it.
	std::shared_ptr<CompositeAppearanceTemplate const> const self = std::static_pointer_cast<CompositeAppearanceTemplate const>(shared_from_this());
	return std::allocate_shared<CompositeAppearance>(Appearance::getAllocator(), owner, self);
}

void CompositeAppearanceTemplate::debugDraw(Transform const & transform) const
{
	for (Entry const & entry : m_entries)
		entry.appearanceTemplate->drawDebugInformation(transform);
}

int CompositeAppearanceTemplate::getNumberOfAppearanceTemplates() const
{
	return static_cast<int>(m_entries.size());
}

std::shared_ptr<AppearanceTemplate const> const & CompositeAppearanceTemplate::getAppearanceTemplate(int const index) const
{
	return getEntry(index).appearanceTemplate;
}

Transform const & CompositeAppearanceTemplate::getTransform(int const index) const
{
	return getEntry(index).transform;
}

CompositeAppearanceTemplate::Entry const & CompositeAppearanceTemplate::getEntry(int const index) const
{
	int const count = getNumberOfAppearanceTemplates();
	// Both indexed accessors come here, so an index below zero or equal to the count stops the
	// program.
	FATAL(index < 0 || index >= count, ("CompositeAppearanceTemplate::getNumberOfAppearanceTemplates: index %d out of range 0..%i", index, count));
	return m_entries[static_cast<size_t>(index)];
}

void CompositeAppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// An unknown version is only reported, and reading carries on into that form; its transforms
	// use the "0002" layout because only "0001" selects the older one.
	if (version != cms_version0001 && version != cms_version0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	// The base template reads its shared form here, before the child chunks, which gives the
	// form's own extents that mergeExtents reads later.
	AppearanceTemplate::load(reader);
	// The loop runs while the next block is an "APPR" chunk that can be entered, so a form with no
	// such chunks gives no entries.
	while (reader.enterChunk(cms_childTag, true))
	{
		Entry entry;
		reader.readString(entry.fileName);
		entry.transform = version == cms_version0001 ? DataFileUtilities::readTransformAsPositionAndRotation(reader) : DataFileUtilities::readTransform(reader);
		reader.exitChunk();
		// Never empty: a missing child is the list's default.
		entry.appearanceTemplate = AppearanceTemplateList::fetch(entry.fileName);
		m_entries.push_back(std::move(entry));
	}

	reader.exitForm();
	reader.exitForm();
}

void CompositeAppearanceTemplate::mergeExtents()
{
	CompositeExtent::ChildList renderParts;
	for (Entry const & entry : m_entries)
		if (std::shared_ptr<Extent const> const extent = entry.appearanceTemplate->getRenderExtent())
			renderParts.push_back(CompositeExtent::Child{share(extent), entry.transform});

	CompositeExtent::ChildList collisionParts;
	if (std::shared_ptr<Extent const> const own = getCollisionExtent())
		collisionParts.push_back(CompositeExtent::Child{share(own), Transform::identity});
	for (Entry const & entry : m_entries)
		if (std::shared_ptr<Extent const> const extent = entry.appearanceTemplate->getCollisionExtent())
			collisionParts.push_back(CompositeExtent::Child{share(extent), entry.transform});

	// Occlusion is one merged triangle list rather than a composite, and it skips any occlusion
	// extent that is not an indexed triangle list.
	IndexedTriangleList occlusion;
	std::shared_ptr<Extent const> const ownOcclusion = getOcclusionExtent();
	if (IndexedTriangleListExtent const * const own = ownOcclusion ? ownOcclusion->asIndexedTriangleListExtent() : nullptr)
		occlusion.append(own->getIndexedTriangleList().getPositions(), own->getIndexedTriangleList().getIndices());
	for (Entry const & entry : m_entries)
	{
		std::shared_ptr<Extent const> const extent = entry.appearanceTemplate->getOcclusionExtent();
		IndexedTriangleListExtent const * const child = extent ? extent->asIndexedTriangleListExtent() : nullptr;
		if (!child)
			continue;
		// The positions are copied before they are moved, so the child template's own extent is
		// left unchanged.
		std::vector<Vector> positions = child->getIndexedTriangleList().getPositions();
		entry.transform.rotateTranslate_l2p(positions.data(), static_cast<int>(positions.size()));
		occlusion.append(positions, child->getIndexedTriangleList().getIndices());
	}

	setRenderExtent(makeComposite(renderParts));
	setCollisionExtent(makeComposite(collisionParts));
	// An empty merged list clears the occlusion extent; otherwise finishCreation runs once, after
	// all the triangles are appended and before the extent is set.
	if (occlusion.isEmpty())
		setOcclusionExtent(std::shared_ptr<Extent const>());
	else
	{
		std::shared_ptr<IndexedTriangleListExtent> const extent = std::make_shared<IndexedTriangleListExtent>(occlusion);
		extent->finishCreation();
		setOcclusionExtent(extent);
	}
}
