#ifndef INCLUDED_QualityAppearance_H
#define INCLUDED_QualityAppearance_H

#include "shared/appearance/ForwardingAppearance.h"

#include <memory>

class QualityAppearanceTemplate;

// Shows the appearance of its template's high or low name, as the "highQuality" preference
// stands; the base forwards nearly everything to it. The preference is checked at every
// alter, so the look changes while the game runs; an edited or reloaded template takes
// effect at once. It never presents itself as skeletal, whatever its child is. A child whose template is
// itself a quality template is refused with a warning: it could nest without end.
class QualityAppearance : public ForwardingAppearance
{
public:
	QualityAppearance(Object * owner, std::shared_ptr<QualityAppearanceTemplate const> const & qualityTemplate);
	~QualityAppearance() override;

	void addToWorld() override;
	void removeFromWorld() override;
	// Always 0.
	float alter(float elapsedSeconds) override;

private:
	void rebuild();
	bool isOwnerInWorld() const;

	std::shared_ptr<QualityAppearanceTemplate const> const m_template;
	bool m_highQuality;
};

#endif
