/*
 * Kills particles older than a fixed lifetime and registers this criteria with
 * ParticleDeathCriteriaFactory. The factory builds it either with the ten-second default or from a
 * data file's float form. The lifetime travels under "lifetime" in the editor encoding and as a
 * single float of version "0000" through ParticleFloatForm.
 */
#include "shared/particle/LifetimeExceededParticleDeathCriteria.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleDeathCriteriaFactory.h"
#include "shared/particle/ParticleFloatForm.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"

namespace LifetimeExceededParticleDeathCriteriaNamespace
{
	Tag const cms_lifetimeExceededVersion = makeTag("0000");
	// There is one name because the form carries a single float.
	char const * const cms_lifetimeExceededFloatNames[1] = {"lifetime"};
}

using namespace LifetimeExceededParticleDeathCriteriaNamespace;

Tag const LifetimeExceededParticleDeathCriteria::cms_tag = makeTag("LEDC");

void LifetimeExceededParticleDeathCriteria::install()
{
	// The two create overloads fill the factory's default slot and its reader slot.
	ParticleDeathCriteriaFactory::registerDeathCriteria(cms_tag, "lifetime exceeded", create, create);
	// remove runs at exit so that the factory drops the "LEDC" tag.
	ExitChain::add(LifetimeExceededParticleDeathCriteria::remove, "LifetimeExceededParticleDeathCriteria");
}

void LifetimeExceededParticleDeathCriteria::remove()
{
	ParticleDeathCriteriaFactory::unregisterDeathCriteria(cms_tag);
}

std::shared_ptr<ParticleDeathCriteria> LifetimeExceededParticleDeathCriteria::create()
{
	return std::make_shared<LifetimeExceededParticleDeathCriteria>();
}

std::shared_ptr<ParticleDeathCriteria> LifetimeExceededParticleDeathCriteria::create(DataFileReadInterface & reader)
{
	float lifetime = 0.0f;
	ParticleFloatForm::read(reader, cms_tag, cms_lifetimeExceededVersion, &lifetime, 1);
	return std::make_shared<LifetimeExceededParticleDeathCriteria>(lifetime);
}

LifetimeExceededParticleDeathCriteria::LifetimeExceededParticleDeathCriteria() :
	LifetimeExceededParticleDeathCriteria(10.0f)
{
}

LifetimeExceededParticleDeathCriteria::LifetimeExceededParticleDeathCriteria(float const lifetime) :
	ParticleDeathCriteria(),
	m_lifetime(lifetime)
{
}

LifetimeExceededParticleDeathCriteria::~LifetimeExceededParticleDeathCriteria() = default;

bool LifetimeExceededParticleDeathCriteria::isDead(Particle const & particle) const
{
	// The test is strict. With a lifetime of 10, a particle aged exactly 10 lives and one aged
	// 10.01 dies. A lifetime of 0 kills any particle with a positive age.
	return particle.age > m_lifetime;
}

char const * LifetimeExceededParticleDeathCriteria::getTypeName() const
{
	return "LifetimeExceeded";
}

std::shared_ptr<ParticleDeathCriteria> LifetimeExceededParticleDeathCriteria::clone() const
{
	// Only the lifetime is carried over to the copy.
	return std::make_shared<LifetimeExceededParticleDeathCriteria>(m_lifetime);
}

void LifetimeExceededParticleDeathCriteria::encode(DataEncoder & encoder) const
{
	encoder.setFloat("lifetime", m_lifetime);
}

void LifetimeExceededParticleDeathCriteria::decode(DataEncoder const & encoder)
{
	static_cast<void>(encoder.getFloat("lifetime", m_lifetime));
}

void LifetimeExceededParticleDeathCriteria::write(DataFileWriteInterface & writer) const
{
	// Writes under the same tag, version and count that create(reader) reads, so a written
	// lifetime reads back.
	ParticleFloatForm::write(writer, cms_tag, cms_lifetimeExceededVersion, &m_lifetime, cms_lifetimeExceededFloatNames, 1);
}

float LifetimeExceededParticleDeathCriteria::getLifetime() const
{
	return m_lifetime;
}
