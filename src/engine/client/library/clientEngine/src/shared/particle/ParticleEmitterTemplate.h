#ifndef INCLUDED_ParticleEmitterTemplate_H
#define INCLUDED_ParticleEmitterTemplate_H

#include "shared/particle/ParticleAppearanceTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Transform.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ImageAtlas;
class ObjectTemplate;
class Particle;
class ParticleDeathCriteria;
class ParticleModifier;
class ShaderTemplate;

// One stream of particles of an effect: when and how fast particles are made, the prototype
// every new particle is copied from, how particles are drawn and with what, and the ordered
// death criteria and modifier lists that shape them. Owned by its ParticleAppearanceTemplate.
//
//   FORM "EMIT" > FORM "0014" | "0013" > CHUNK "DATA" (the fields below in their order), then
//   the death criteria (FORM "PRDC" each), the nine particle modifier lists and the five
//   emitter modifier lists (FORM "PMOD" each), list by list, as many as the chunk counts
//
// In "0013" the particle space is a bool in the int8's place: true is space 0, false space 2.
// A limit of particles above ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter
// is clamped to it, and a negative limit or rate (or one that is not a number) is read as 0,
// each with a warning naming the file and the emitter.
class ParticleAppearanceTemplate::ParticleEmitterTemplate
{
public:
	// The nine lists whose modifiers change particles, in file order.
	enum ParticleModifierList
	{
		PML_randomInitializers,
		PML_ageInitializers,
		PML_distanceToCameraInitializers,
		PML_elapsedTimeModifiers,
		PML_particleAgeModifiers,
		PML_emitterAgeModifiers,
		PML_distanceModifiers,
		PML_distanceToCameraModifiers,
		PML_angleToCameraModifiers,
		PML_count
	};

	// The five lists whose modifiers change the emitter, in file order after the nine.
	enum EmitterModifierList
	{
		EML_emitterRandomInitializers,
		EML_emitterDistanceToCameraInitializers,
		EML_emitterElapsedTimeModifiers,
		EML_emitterEmitterAgeModifiers,
		EML_emitterDistanceToCameraModifiers,
		EML_count
	};

	// How particles are drawn; any other value draws nothing.
	enum ParticleType
	{
		PT_sprite = 1,
		PT_object = 2,
		PT_trail = 3,
		PT_beam = 4
	};

	// What particle positions and velocities are relative to.
	enum ParticleSpace
	{
		PS_emitter = 0,
		PS_object = 1,
		PS_world = 2
	};

	typedef std::vector<std::shared_ptr<ParticleDeathCriteria const>> DeathCriteriaList;
	typedef std::vector<std::shared_ptr<ParticleModifier>> ModifierList;

	// The sub-step limit of the simulation, fixed.
	static float const cms_maximumTimeStep;

	// Reads one "EMIT" form; the prototype particle comes from the particle pool.
	ParticleEmitterTemplate(ParticleAppearanceTemplate const & appearanceTemplate, DataFileReadInterface & reader);
	// The prototype goes back to the pool first.
	virtual ~ParticleEmitterTemplate();
	ParticleEmitterTemplate(ParticleEmitterTemplate const &) = delete;
	ParticleEmitterTemplate & operator=(ParticleEmitterTemplate const &) = delete;

	// One "EMIT" "0014" form.
	void write(DataFileWriteInterface & writer) const;
	// The warnings of ParticleAppearanceTemplate::validate for this emitter.
	void validate(CrcString const & ownerName) const;

	ParticleAppearanceTemplate const & getAppearanceTemplate() const;
	std::string const & getEmitterName() const;
	float getStartTime() const;
	float getLoopDelay() const;
	// Negative: unlimited.
	float getLifetime() const;
	float getMaximumTimeStep() const;
	float getMinimumEmitDistance() const;
	float getGenerationRate() const;
	// Negative: loops for ever.
	int getMaximumNumberOfLoops() const;
	int getMaximumNumberOfParticles() const;
	bool hasMinimumEmitDistance() const;
	bool isLoopingForever() const;
	bool hasUnlimitedLifetime() const;
	bool isOneShot() const;
	int getParticleSpace() const;
	bool isInitialVelocityInLocalSpace() const;
	bool isMultiplyAlphaByNormal() const;
	float getAlphaNormalCutoff() const;
	bool isMultiplyColorByNormal() const;
	float getColorNormalCutoff() const;
	bool isTileTrailUvs() const;
	bool isParticlesOutliveEmitter() const;
	// Emitter to appearance.
	Transform const & getTransform() const;
	int getParticleType() const;
	int getParticleOrientation() const;
	int getParticleOriginLocation() const;
	// Empty or "none": no hardpoint.
	CrcString const & getHardpointName() const;
	// Each empty when the file names none.
	std::shared_ptr<ShaderTemplate const> const & getShaderTemplate() const;
	std::shared_ptr<ObjectTemplate const> const & getObjectTemplate() const;
	// Always a particle template when set.
	std::shared_ptr<AppearanceTemplate const> const & getCollisionTemplate() const;
	Particle const & getPrototypeParticle() const;
	DeathCriteriaList const & getDeathCriteria() const;
	ModifierList const & getParticleModifiers(ParticleModifierList list) const;
	ModifierList const & getEmitterModifiers(EmitterModifierList list) const;
	std::shared_ptr<ImageAtlas const> const & getImageAtlas() const;
	CrcString const & getImageId() const;
	// Minimum u and v, maximum u and v: the atlas image's, else the whole texture.
	Rectangle2d const & getUvRectangle() const;

	// Writes the prototype's lifetime, which every appearance of the template shares; the
	// lifetime modifier of the emitter lists is its one user.
	void setPrototypeLifetime(float lifetime) const;

private:
	void load(DataFileReadInterface & reader);
	void loadData(DataFileReadInterface & reader, Tag version, std::array<int32, 1 + PML_count + EML_count> & counts);
	void checkLimits(CrcString const & fileName);

	ParticleAppearanceTemplate const & m_appearanceTemplate;
	std::string m_emitterName;
	float m_startTime;
	float m_loopDelay;
	float m_lifetime;
	float m_minimumEmitDistance;
	float m_generationRate;
	int32 m_maximumNumberOfLoops;
	int32 m_maximumNumberOfParticles;
	bool m_oneShot;
	int32 m_particleSpace;
	bool m_initialVelocityInLocalSpace;
	bool m_multiplyAlphaByNormal;
	float m_alphaNormalCutoff;
	bool m_multiplyColorByNormal;
	float m_colorNormalCutoff;
	bool m_tileTrailUvs;
	bool m_particlesOutliveEmitter;
	Transform m_transform;
	int32 m_particleType;
	int32 m_particleOrientation;
	int32 m_particleOriginLocation;
	CrcString m_hardpointName;
	std::shared_ptr<ShaderTemplate const> m_shaderTemplate;
	std::shared_ptr<ObjectTemplate const> m_objectTemplate;
	std::shared_ptr<AppearanceTemplate const> m_collisionTemplate;
	// From the particle pool; changed only through setPrototypeLifetime.
	std::unique_ptr<Particle> m_prototypeParticle;
	DeathCriteriaList m_deathCriteria;
	std::array<ModifierList, PML_count> m_particleModifiers;
	std::array<ModifierList, EML_count> m_emitterModifiers;
	std::shared_ptr<ImageAtlas const> m_imageAtlas;
	CrcString m_imageId;
	Rectangle2d m_uvRectangle;
};

#endif
