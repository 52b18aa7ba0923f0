#ifndef INCLUDED_ParticleAppearanceTemplate_H
#define INCLUDED_ParticleAppearanceTemplate_H

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/math/Vector.h"

#include <memory>
#include <string>
#include <vector>

// A particle effect: the appearance kind "particle", bound under "PART". It holds a few
// settings for the whole effect (its passes and scales, and preview data that is only read
// and written) and the ordered emitter templates, each one stream of particles.
//
//   FORM "PART" > FORM "0004" > CHUNK "DATA" (startTime, loopDelay, lifetime, rampUpTime:
//   floats; maximumNumberOfLoops: int32; sizeScale, speedScale: floats; the reference
//   appearance and hardpoint names; the reference location; the target appearance name;
//   the target location; numberOfEmitters: int32), then that many FORM "EMIT"
//   (ParticleEmitterTemplate)
//
// Counts in the file are checked against the forms there: a negative count, or more forms
// counted than follow, is the reader's format error naming the file and the count, and no
// template is made. Templates do not change once loaded (but for the prototype lifetime that
// one modifier kind writes, ParticleEmitterTemplate::setPrototypeLifetime).
//
// Each object that shows the effect gets a ParticleAppearance of its own, which plays it.
class ParticleAppearanceTemplate : public AppearanceTemplate
{
public:
	class ParticleEmitterTemplate;
	typedef std::vector<std::unique_ptr<ParticleEmitterTemplate>> EmitterTemplates;

	static Tag const cms_tag;
	// The most particles one emitter keeps alive: what one batch of 16-bit indices can draw.
	static constexpr int cms_maximumNumberOfParticlesPerEmitter = 16384;

	// Binds "PART" ("ParticleAppearanceTemplate", kind "particle") on the appearance template
	// list, when there is one; the ExitChain removes the binding under the class name.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	ParticleAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ParticleAppearanceTemplate() override;

	// Per emitter in order: a missing shader warns, and an atlas image is checked with the
	// icon validator and against the shader's "MAIN" texture.
	void validate() const override;
	// Always "PART" "0004" with "EMIT" "0014".
	void save(DataFileWriteInterface & writer) const override;

	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
	ParticleAppearanceTemplate const * asParticleAppearanceTemplate() const override;

	float getStartTime() const;
	float getLoopDelay() const;
	// Negative: unlimited.
	float getLifetime() const;
	float getRampUpTime() const;
	// Negative: loops for ever.
	int getMaximumNumberOfLoops() const;
	float getSizeScale() const;
	float getSpeedScale() const;
	bool isLoopingForever() const;
	bool hasUnlimitedLifetime() const;
	std::string const & getReferenceAppearanceName() const;
	CrcString const & getReferenceHardpointName() const;
	Vector const & getReferenceLocation() const;
	std::string const & getTargetAppearanceName() const;
	Vector const & getTargetLocation() const;
	// In file order.
	EmitterTemplates const & getEmitterTemplates() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	float m_startTime;
	float m_loopDelay;
	float m_lifetime;
	float m_rampUpTime;
	int32 m_maximumNumberOfLoops;
	float m_sizeScale;
	float m_speedScale;
	std::string m_referenceAppearanceName;
	CrcString m_referenceHardpointName;
	Vector m_referenceLocation;
	std::string m_targetAppearanceName;
	Vector m_targetLocation;
	EmitterTemplates m_emitterTemplates;
};

#endif
