/*
 * Reads a skeletal appearance file and keeps shared references to the skeleton template, the
 * meshes and the logical animation table, each fetched from its list while loading. install
 * registers create with the appearance template list, so files tagged "SAT " are built here.
 * create places the template inside a shared_ptr, which createAppearance relies on to give each
 * SkeletalAppearance shared ownership of its template. The three extents and createSkeleton all
 * forward to the fetched skeleton template, so every one of them dereferences that pointer.
 */
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"

#include "shared/skeletalAnimation/LogicalAnimationTableList.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalMesh.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"

namespace SkeletalAppearanceTemplateNamespace
{
	char const * const cms_satClassName = "SkeletalAppearanceTemplate";
	Tag const cms_satVersion0000 = makeTag("0000");
	Tag const cms_satSkeletonTag = makeTag("SKT ");
	Tag const cms_satMeshTag = makeTag("SMSH");
	Tag const cms_satTableTag = makeTag("LAT ");

	void verify(std::shared_ptr<SkeletalMesh const> const & mesh, CrcString const & skeletonTemplateName, CrcString const & templateName)
	{
		// An absent mesh is skipped, and so is a mesh asked for by the mesh list's default file
		// name; any other mesh is checked against the named skeleton.
		if (mesh && mesh->getName() != SkeletalMeshList::getDefaultFileName())
			mesh->verifySkeleton(skeletonTemplateName, templateName);
	}
}

using namespace SkeletalAppearanceTemplateNamespace;

Tag const SkeletalAppearanceTemplate::cms_tag = makeTag("SAT ");

void SkeletalAppearanceTemplate::install()
{
	// A client engine over a shared engine without its object systems has no appearances.
	if (!AppearanceTemplateList::isInstalled())
		return;
	AppearanceTemplateList::assignBinding(cms_tag, cms_satClassName, "skeletal", create);
	// remove is registered only after the binding is made, so the exit chain unbinds only a tag
	// that install actually bound.
	ExitChain::add(SkeletalAppearanceTemplate::remove, cms_satClassName);
}

void SkeletalAppearanceTemplate::remove()
{
	AppearanceTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<AppearanceTemplate> SkeletalAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// make_shared puts the template under shared ownership from the start, which the
	// shared_from_this call in createAppearance needs.
	return std::make_shared<SkeletalAppearanceTemplate>(fileName, reader);
}

SkeletalAppearanceTemplate::SkeletalAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AppearanceTemplate(fileName),
	m_skeletonTemplate(),
	m_highDetailMesh(),
	m_lowDetailMesh(),
	m_logicalAnimationTable()
{
	// The whole file is read in the constructor, so every fetch for the skeleton, meshes and table
	// has already happened when construction returns.
	load(reader);
}

SkeletalAppearanceTemplate::~SkeletalAppearanceTemplate() = default;

void SkeletalAppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_satVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_satVersion0000);

	// The chunks are entered in a fixed order: skeleton, then meshes, then the animation table.
	reader.enterChunk(cms_satSkeletonTag);
	CrcString skeletonName;
	reader.readString(skeletonName);
	reader.exitChunk();
	m_skeletonTemplate = SkeletonTemplateList::fetch(skeletonName);

	reader.enterChunk(cms_satMeshTag);
	CrcString highName;
	reader.readString(highName);
	if (!highName.isEmpty())
		m_highDetailMesh = SkeletalMeshList::fetch(highName);
	// When the mesh chunk ends right after the high name, no low name is read and the template has
	// no low mesh.
	if (!reader.isAtEndOfChunk())
	{
		CrcString lowName;
		reader.readString(lowName);
		if (lowName != SkeletalMeshList::getDefaultFileName())
			m_lowDetailMesh = SkeletalMeshList::fetch(lowName);
	}
	reader.exitChunk();

	reader.enterChunk(cms_satTableTag);
	CrcString tableName;
	reader.readString(tableName);
	reader.exitChunk();
	m_logicalAnimationTable = LogicalAnimationTableList::fetch(tableName);

	reader.exitForm();
	// The two exits close the version form and then the outer "SAT " form, matching the two
	// enterForm calls above.
	reader.exitForm();
}

void SkeletalAppearanceTemplate::validate() const
{
	AppearanceTemplate::validate();
	CrcString const & skeletonName = m_skeletonTemplate->getName();
	// Both meshes are checked against the skeleton's name, and the template's own name is passed
	// so that any warning identifies this template.
	verify(m_highDetailMesh, skeletonName, getName());
	verify(m_lowDetailMesh, skeletonName, getName());
	// The warning fires only when a high mesh exists and the low pointer is the same object.
	// Because the lists cache by name, naming one file for both levels yields a single shared
	// mesh.
	WARNING(m_highDetailMesh && m_highDetailMesh == m_lowDetailMesh, ("SkeletalAppearanceTemplate(%s): high and low specify the same skeletal mesh (%s)", getName().getString(), m_highDetailMesh->getName().getString()));
}

Tag SkeletalAppearanceTemplate::getTag() const
{
	return cms_tag;
}

std::shared_ptr<Appearance> SkeletalAppearanceTemplate::createAppearance(Object * const owner) const
{
	// The shared_from_this result is downcast so that the appearance shares ownership of this
	// exact template and keeps it alive.
	std::shared_ptr<SkeletalAppearanceTemplate const> const self = std::static_pointer_cast<SkeletalAppearanceTemplate const>(shared_from_this());
	// allocate_shared places the appearance and its reference count in a single block taken from
	// the appearance allocator.
	return std::allocate_shared<SkeletalAppearance>(Appearance::getAllocator(), owner, self);
}

std::shared_ptr<Extent const> SkeletalAppearanceTemplate::getRenderExtent() const
{
	// The render, collision and occlusion extents all come from the skeleton template, not from
	// the meshes' boxes.
	return m_skeletonTemplate->getRenderExtent();
}

std::shared_ptr<Extent const> SkeletalAppearanceTemplate::getCollisionExtent() const
{
	return m_skeletonTemplate->getCollisionExtent();
}

std::shared_ptr<Extent const> SkeletalAppearanceTemplate::getOcclusionExtent() const
{
	return m_skeletonTemplate->getOcclusionExtent();
}

std::shared_ptr<SkeletonTemplate const> SkeletalAppearanceTemplate::getSkeletonTemplate() const
{
	return m_skeletonTemplate;
}

std::shared_ptr<SkeletalMesh const> SkeletalAppearanceTemplate::getHighDetailMesh() const
{
	return m_highDetailMesh;
}

std::shared_ptr<SkeletalMesh const> SkeletalAppearanceTemplate::getLowDetailMesh() const
{
	return m_lowDetailMesh;
}

std::shared_ptr<LogicalAnimationTable const> SkeletalAppearanceTemplate::getLogicalAnimationTable() const
{
	return m_logicalAnimationTable;
}

std::shared_ptr<Skeleton> SkeletalAppearanceTemplate::createSkeleton() const
{
	return m_skeletonTemplate->createSkeleton();
}
