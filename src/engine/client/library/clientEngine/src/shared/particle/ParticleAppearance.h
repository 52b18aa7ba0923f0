#ifndef INCLUDED_ParticleAppearance_H
#define INCLUDED_ParticleAppearance_H

#include "shared/particle/ParticleAppearanceTemplate.h"

#include "shared/appearance/Appearance.h"
#include "shared/random/RandomGenerator.h"
#include "shared/task/LockGuard.h"
#include "shared/task/Task.h"

#include <memory>
#include <optional>
#include <vector>

class ParticleEmitter;
class Sphere;
class SphereExtent;
class Transform;

// What an object that shows a particle effect looks like: one ParticleEmitter per emitter
// template, run in passes. A pass waits the template's start time (its loop delay after the
// first), advances the emitters until every one has finished, and starts again while passes
// remain; the first frame past the delay also gets the ramp-up time once. After the last pass,
// or after "KillAppearanceEvent" once the emitters have finished, alter answers -1 and the
// owner goes. Every random value of the effect comes from the appearance's generator, seeded
// at construction; "ParticleResetEvent" and a negative frame within the pass start the effect
// over from the first pass with the same sequence.
//
// A frame longer than 1 s counts as none (the effect pauses over a hitch), as does one that is
// not a number or goes back past the start of the pass. Effects whose emitters are all
// off-screen and run on anyway are not altered. The frame's work is a task, made once, that the
// client's alter-task manager runs at once; effects that make game objects alter directly.
//
// Events: on the owner "ParticleResetEvent"; on the template "AddedParticleEmitterTemplateEvent"
// and "RemovedParticleEmitterTemplateEvent" (tools that edit a template); on the root parent
// while in the world "KillAppearanceEvent" and "ParticleEmitEvent" (a transform at which every
// emitter emits one particle in the next frame; at most 256 wait, the rest are dropped with a
// warning once per appearance).
class ParticleAppearance : public Appearance
{
public:
	class ParticleAppearanceAlterTask;
	typedef std::vector<std::unique_ptr<ParticleEmitter>> Emitters;

	static constexpr int cms_maximumPendingEmissions = 256;

	// Tests: every appearance made while set takes the seed instead of the clock's.
	static void setFixedSeed(std::optional<int32> seed);

	ParticleAppearance(Object * owner, std::shared_ptr<ParticleAppearanceTemplate const> const & appearanceTemplate);
	~ParticleAppearance() override;

	void addToWorld() override;
	void removeFromWorld() override;
	float alter(float elapsedSeconds) override;
	std::shared_ptr<Extent const> getRenderExtent() const override;
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	// Killed: once every emitter has finished. Otherwise never while passes remain, and once
	// every emitter has finished after the last.
	bool isFinished() const;

	ParticleAppearanceTemplate const & getParticleAppearanceTemplate() const;
	Emitters const & getEmitters() const;
	int32 getSeed() const;
	RandomGenerator & getRandomGenerator();
	bool isKilled() const;
	bool repeats() const;
	// Seconds into the current pass.
	float getTime() const;
	int getLoopCount() const;
	// Every emitter's bounds in the owner's space, joined.
	Sphere const & getExtentSphere() const;
	// The owner's root parent while in the world; empty otherwise.
	std::shared_ptr<Object> getRoot() const;

private:
	void alterBody(float elapsedSeconds);
	void restartPass();
	bool areEmittersFinished() const;
	void emitPending();
	void computeExtent();
	void addEmitter(ParticleAppearanceTemplate::ParticleEmitterTemplate const & emitterTemplate);

	void onReset();
	void onKill();
	void onEmit(Transform const & transform);
	void onAddedEmitterTemplate(ParticleAppearanceTemplate::ParticleEmitterTemplate const & emitterTemplate);
	void onRemovedEmitterTemplate(int index);

	std::shared_ptr<ParticleAppearanceTemplate const> const m_template;
	bool m_killed;
	bool m_rampUpApplied;
	bool m_repeats;
	bool m_hasObjectParticles;
	float m_time;
	int m_loopCount;
	Emitters m_emitters;
	std::shared_ptr<SphereExtent> const m_extent;
	int32 const m_seed;
	RandomGenerator m_randomGenerator;
	std::weak_ptr<Object> m_root;
	std::shared_ptr<ParticleAppearanceAlterTask> const m_alterTask;
	Mutex m_mutex;
	std::vector<Transform> m_pendingEmissions;
	bool m_warnedPendingDropped;
};

// The frame's work as a task: the alter body with the time it was given.
class ParticleAppearance::ParticleAppearanceAlterTask : public Task
{
public:
	explicit ParticleAppearanceAlterTask(ParticleAppearance & appearance);

	void setElapsedSeconds(float elapsedSeconds);
	void run() override;

private:
	ParticleAppearance & m_appearance;
	float m_elapsedSeconds;
};

#endif
