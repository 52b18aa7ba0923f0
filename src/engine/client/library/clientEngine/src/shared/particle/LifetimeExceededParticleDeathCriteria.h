#ifndef INCLUDED_LifetimeExceededParticleDeathCriteria_H
#define INCLUDED_LifetimeExceededParticleDeathCriteria_H

#include "shared/data/Tag.h"
#include "shared/particle/ParticleDeathCriteria.h"

class DataFileReadInterface;

// Kills a particle whose age is strictly greater than a fixed lifetime, whatever the
// particle's own lifetime.
//
//   FORM "LEDC" > CHUNK "0000" > lifetime
class LifetimeExceededParticleDeathCriteria : public ParticleDeathCriteria
{
public:
	static Tag const cms_tag;

	// Registers "LEDC" as "lifetime exceeded" with ParticleDeathCriteriaFactory; the
	// ExitChain unregisters it under "LifetimeExceededParticleDeathCriteria".
	static void install();
	static std::shared_ptr<ParticleDeathCriteria> create();
	static std::shared_ptr<ParticleDeathCriteria> create(DataFileReadInterface & reader);

	// Ten seconds.
	LifetimeExceededParticleDeathCriteria();
	explicit LifetimeExceededParticleDeathCriteria(float lifetime);
	~LifetimeExceededParticleDeathCriteria() override;

	bool isDead(Particle const & particle) const override;
	char const * getTypeName() const override;
	std::shared_ptr<ParticleDeathCriteria> clone() const override;
	// "lifetime"; absent, the value is kept.
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;

	float getLifetime() const;

private:
	static void remove();

	float m_lifetime;
};

#endif
