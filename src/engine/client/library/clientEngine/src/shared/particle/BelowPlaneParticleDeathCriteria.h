#ifndef INCLUDED_BelowPlaneParticleDeathCriteria_H
#define INCLUDED_BelowPlaneParticleDeathCriteria_H

#include "shared/data/Tag.h"
#include "shared/math/Plane.h"
#include "shared/particle/ParticleDeathCriteria.h"

class DataFileReadInterface;

// Kills a particle strictly below a plane: n · position + d < 0, in the emitter's particle
// space; a particle on the plane lives. The normal is kept as written, not normalised, so
// only the sign of n · p + d counts. The editor shows the normal as a pitch and a yaw in
// degrees and d as a distance (−d).
//
//   FORM "BPDC" > CHUNK "0000" > a, b, c (the normal), d
class BelowPlaneParticleDeathCriteria : public ParticleDeathCriteria
{
public:
	static Tag const cms_tag;

	// Registers "BPDC" as "below plane" with ParticleDeathCriteriaFactory; the ExitChain
	// unregisters it under "BelowPlaneParticleDeathCriteria".
	static void install();
	static std::shared_ptr<ParticleDeathCriteria> create();
	static std::shared_ptr<ParticleDeathCriteria> create(DataFileReadInterface & reader);

	// The ground plane y = 0.
	BelowPlaneParticleDeathCriteria();
	explicit BelowPlaneParticleDeathCriteria(Plane const & plane);
	~BelowPlaneParticleDeathCriteria() override;

	bool isDead(Particle const & particle) const override;
	char const * getTypeName() const override;
	std::shared_ptr<ParticleDeathCriteria> clone() const override;
	// "pitch", "yaw" (degrees) and "distance".
	void encode(DataEncoder & encoder) const override;
	// A field the encoder lacks keeps the value the plane gives it now.
	void decode(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;

	Plane const & getPlane() const;

private:
	static void remove();

	Plane m_plane;
};

#endif
