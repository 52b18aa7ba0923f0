/*
 * Holds one child appearance built from the template's high or low name and keeps it matched to
 * the quality preference and the template. rebuild is the single path that swaps the child: it
 * removes the old child from the world if the owner is there, then fetches and creates the new one
 * and adds it under the same condition. addToWorld, a preference change seen in alter, and the
 * template's changed event all lead to rebuild; removeFromWorld drops the child.
 */
#include "shared/appearance/QualityAppearance.h"

#include "shared/appearance/QualityAppearanceTemplate.h"
#include "shared/window/GameWindow.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/ErrorReporter.h"
#include "shared/object/Object.h"

#include <cfloat>

QualityAppearance::QualityAppearance(Object * const owner, std::shared_ptr<QualityAppearanceTemplate const> const & qualityTemplate) :
	ForwardingAppearance(owner, qualityTemplate),
	m_template(qualityTemplate),
	m_highQuality(false)
{
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &QualityAppearance::rebuild);
}

QualityAppearance::~QualityAppearance()
{
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &QualityAppearance::rebuild);
	m_child.reset();
}

bool QualityAppearance::isOwnerInWorld() const
{
	Object const * const owner = getOwner();
	return owner && owner->isInWorld();
}

void QualityAppearance::rebuild()
{
	// rebuild always tears down and recreates the child, even when the chosen name is unchanged.
	CrcString const & chosen = m_highQuality ? m_template->getHigh() : m_template->getLow();
	bool const inWorld = isOwnerInWorld();
	if (m_child && inWorld)
		m_child->removeFromWorld();
	m_child.reset();
	// An empty name leaves no child, so a template with no low name shows nothing while the
	// preference is off.
	if (chosen.isEmpty())
		return;

	std::shared_ptr<AppearanceTemplate const> const childTemplate = AppearanceTemplateList::fetch(chosen);
	if (!childTemplate)
		return;
	if (dynamic_cast<QualityAppearanceTemplate const *>(childTemplate.get()))
	{
		WARNING(true, ("QualityAppearanceTemplate(%s): refuses the quality template (%s) as its child", m_template->getName().getString(), chosen.getString()));
		return;
	}
	// The child gets the same owner as this appearance.
	m_child = childTemplate->createAppearance(getOwner());
	if (m_child && inWorld)
		m_child->addToWorld();
}

void QualityAppearance::addToWorld()
{
	Appearance::addToWorld();
	m_highQuality = GameWindow::getHighQualityPreference();
	rebuild();
	// The owner marks itself in the world after its appearance: the child enters here.
	if (m_child && !isOwnerInWorld())
		m_child->addToWorld();
}

void QualityAppearance::removeFromWorld()
{
	Appearance::removeFromWorld();
	if (m_child)
		m_child->removeFromWorld();
	// The child is released here, so the next addToWorld rebuilds it.
	m_child.reset();
}

float QualityAppearance::alter(float const elapsedSeconds)
{
	bool const highQuality = GameWindow::getHighQualityPreference();
	if (highQuality != m_highQuality)
	{
		m_highQuality = highQuality;
		rebuild();
	}
	// The child's return value is discarded.
	if (m_child)
		static_cast<void>(m_child->alter(elapsedSeconds));
	return 0.0f;
}
