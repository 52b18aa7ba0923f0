/*
 * Plays one particle effect on one object. The constructor builds one emitter per template entry
 * and works out whether the effect repeats. alter decides whether the frame is worth running, then
 * either runs alterBody directly or hands it to the task. alterBody advances pass time, drives the
 * emitters, drains the emissions queued by onEmit and rebuilds the extent sphere. Subscriptions
 * come in pairs: template events for the appearance's whole life, the owner's reset event from
 * construction, and the root's kill and emit events between addToWorld and removeFromWorld, which
 * the destructor also drops if still held.
 */
#include "shared/particle/ParticleAppearance.h"

#include "shared/clientEffect/AddedParticleEmitterTemplateEvent.h"
#include "shared/clientEffect/KillAppearanceEvent.h"
#include "shared/clientEffect/ParticleEmitEvent.h"
#include "shared/clientEffect/ParticleResetEvent.h"
#include "shared/clientEffect/RemovedParticleEmitterTemplateEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/core/ClientAlterTaskManager.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/extent/SphereExtent.h"
#include "shared/object/Object.h"

#include <climits>
#include <cmath>

namespace ParticleAppearanceNamespace
{
	typedef ParticleAppearanceTemplate::ParticleEmitterTemplate AppearanceEmitterTemplate;

	// A longer frame is a hitch the effect pauses over.
	float const cms_longestFrame = 1.0f;
	// Radius of the extent when no emitter adds bounds, so an empty effect still has a small,
	// non-zero sphere at the owner's origin.
	float const cms_emptyExtentRadius = 0.1f;

	// When set, replaces the clock seed for every appearance constructed afterwards; appearances
	// already made keep their seed.
	std::optional<int32> ms_fixedSeed;

	int32 makeSeed()
	{
		// The clock value is cut to 32 bits, so two appearances made within the same timer tick
		// share a seed and play identical random sequences.
		return ms_fixedSeed ? *ms_fixedSeed : static_cast<int32>(static_cast<uint32>(Os::getHighResolutionTime()));
	}

	void countPass(int & loopCount)
	{
		// Stops at INT_MAX so an effect that loops for ever cannot overflow the pass counter.
		if (loopCount < INT_MAX)
			++loopCount;
	}
}

using namespace ParticleAppearanceNamespace;

void ParticleAppearance::setFixedSeed(std::optional<int32> const seed)
{
	ms_fixedSeed = seed;
}

// m_randomGenerator is seeded from m_seed in the initializer list, which works only because m_seed
// is declared before it. The extent is a unit sphere until the first computeExtent. The alter task
// keeps a reference to this appearance and is reused every frame.
ParticleAppearance::ParticleAppearance(Object * const owner, std::shared_ptr<ParticleAppearanceTemplate const> const & appearanceTemplate) :
	Appearance(owner, appearanceTemplate),
	m_template(appearanceTemplate),
	m_killed(false),
	m_rampUpApplied(false),
	m_repeats(false),
	m_hasObjectParticles(false),
	m_time(0.0f),
	m_loopCount(0),
	m_emitters(),
	m_extent(std::make_shared<SphereExtent>(Sphere(Vector::zero, 1.0f))),
	m_seed(makeSeed()),
	m_randomGenerator(m_seed),
	m_root(),
	m_alterTask(std::make_shared<ParticleAppearanceAlterTask>(*this)),
	m_mutex(),
	m_pendingEmissions(),
	m_warnedPendingDropped(false)
{
	// An effect without emitters does not count as looping for ever: it ends with its passes.
	bool everyEmitterLoopsForever = !appearanceTemplate->getEmitterTemplates().empty();
	for (std::unique_ptr<AppearanceEmitterTemplate> const & emitterTemplate : appearanceTemplate->getEmitterTemplates())
	{
		everyEmitterLoopsForever = everyEmitterLoopsForever && emitterTemplate->isLoopingForever();
		if (emitterTemplate->getParticleType() == AppearanceEmitterTemplate::PT_object)
			m_hasObjectParticles = true;
		addEmitter(*emitterTemplate);
	}
	// Example: one emitter looping for ever and one not, a template with maximumNumberOfLoops 1
	// and lifetime 10. None of the three terms holds, so the effect does not repeat, and alter
	// runs it every frame until it finishes.
	m_repeats = everyEmitterLoopsForever
		|| (appearanceTemplate->isLoopingForever() && !appearanceTemplate->hasUnlimitedLifetime())
		|| appearanceTemplate->getMaximumNumberOfLoops() > 1;

	EventContextOwner & templateEvents = appearanceTemplate->getEventContextOwner();
	AddedParticleEmitterTemplateEvent::get().subscribe(templateEvents, this, &ParticleAppearance::onAddedEmitterTemplate);
	RemovedParticleEmitterTemplateEvent::get().subscribe(templateEvents, this, &ParticleAppearance::onRemovedEmitterTemplate);
	if (owner)
	{
		ClientDataProperty::addIfMissing(*owner);
		ParticleResetEvent::get().subscribe(*owner, this, &ParticleAppearance::onReset);
	}
}

ParticleAppearance::~ParticleAppearance()
{
	EventContextOwner & templateEvents = m_template->getEventContextOwner();
	AddedParticleEmitterTemplateEvent::get().unsubscribe(templateEvents, this, &ParticleAppearance::onAddedEmitterTemplate);
	RemovedParticleEmitterTemplateEvent::get().unsubscribe(templateEvents, this, &ParticleAppearance::onRemovedEmitterTemplate);
	if (Object * const owner = getOwner())
		ParticleResetEvent::get().unsubscribe(*owner, this, &ParticleAppearance::onReset);
	// An appearance dropped while in the world still leaves its root's events.
	if (std::shared_ptr<Object> const root = m_root.lock())
	{
		KillAppearanceEvent::get().unsubscribe(*root, this, &ParticleAppearance::onKill);
		ParticleEmitEvent::get().unsubscribe(*root, this, &ParticleAppearance::onEmit);
		for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
			emitter->unsubscribeFromTargetEvents(*root);
	}
	// Emitters were built with a reference to this appearance. Clearing them here destroys them
	// before m_extent, m_randomGenerator and the other members declared after m_emitters, which
	// would otherwise be destroyed first.
	m_emitters.clear();
}

// ======================================================================

void ParticleAppearance::addToWorld()
{
	Appearance::addToWorld();
	Object * const owner = getOwner();
	if (!owner)
		return;
	// Events are subscribed on the root parent rather than the owner, so an effect on a child
	// object hears kill and emit events sent to the topmost object.
	std::shared_ptr<Object> const root = owner->getRootParent();
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
	{
		emitter->placeInWorld();
		if (root)
			emitter->subscribeToTargetEvents(*root);
		// Each emitter restarts on every entry into the world, while the appearance's pass time
		// and loop count carry on unchanged.
		emitter->restart();
	}
	// Held weakly so this appearance does not keep the root alive.
	m_root = root;
	if (root)
	{
		KillAppearanceEvent::get().subscribe(*root, this, &ParticleAppearance::onKill);
		ParticleEmitEvent::get().subscribe(*root, this, &ParticleAppearance::onEmit);
	}
}

void ParticleAppearance::removeFromWorld()
{
	// A root that died first took its events with it.
	if (std::shared_ptr<Object> const root = m_root.lock())
	{
		KillAppearanceEvent::get().unsubscribe(*root, this, &ParticleAppearance::onKill);
		ParticleEmitEvent::get().unsubscribe(*root, this, &ParticleAppearance::onEmit);
		for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
			emitter->unsubscribeFromTargetEvents(*root);
	}
	m_root.reset();
	Appearance::removeFromWorld();
}

float ParticleAppearance::alter(float const elapsedSeconds)
{
	if (isFinished())
		return -1.0f;

	// Killed effects, and finite effects that do not repeat, are altered every frame so they reach
	// their end. A repeating or unlimited one is altered only while some emitter needs an update
	// or was drawn lately; otherwise the frame is skipped and 0 returned.
	bool wanted = m_killed || (!m_repeats && !m_template->hasUnlimitedLifetime());
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
		wanted = wanted || emitter->needsUpdate() || emitter->wasRecentlyDrawn();
	if (!wanted)
		return 0.0f;

	// Effects that move game objects stay on the calling thread.
	if (m_hasObjectParticles)
		alterBody(elapsedSeconds);
	else
	{
		// The single task object carries this frame's time to run, which passes it to alterBody.
		m_alterTask->setElapsedSeconds(elapsedSeconds);
		ClientAlterTaskManager::submit(m_alterTask);
	}
	// The client's manager has run the task by now.
	if (Object * const owner = getOwner())
		owner->notifyExtentChanged();
	return 0.0f;
}

std::shared_ptr<Extent const> ParticleAppearance::getRenderExtent() const
{
	// The same SphereExtent object is returned every time; computeExtent changes its sphere in
	// place, so holders see new bounds without asking again.
	return m_extent;
}

// Particles never take part in line tests: each overload reports no hit and leaves its output
// arguments untouched.
bool ParticleAppearance::collide(Vector const &, Vector const &) const
{
	return false;
}

bool ParticleAppearance::collide(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool ParticleAppearance::collide(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool ParticleAppearance::collide(Vector const &, Vector const &, Vector &, Vector &, std::shared_ptr<ShaderPrimitive> &) const
{
	return false;
}

void ParticleAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const
{
	if (isFinished())
		return;
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
		emitter->addShaderPrimitives(primitives);
}

void ParticleAppearance::updateShaderPrimitives(CameraView const & view, Transform const &)
{
	if (isFinished())
		return;
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
		emitter->prepareShaderPrimitives(view, m_extent);
}

bool ParticleAppearance::isFinished() const
{
	// A kill ignores any remaining passes; only the emitters, which onKill told to stop, decide.
	if (m_killed)
		return areEmittersFinished();
	// Example: with a maximum of 3 loops and a loop count of 2 this is never finished, whatever
	// the emitters do; at count 3 it finishes once every emitter has.
	if (m_template->isLoopingForever() || m_loopCount < m_template->getMaximumNumberOfLoops())
		return false;
	return areEmittersFinished();
}

// ======================================================================

ParticleAppearanceTemplate const & ParticleAppearance::getParticleAppearanceTemplate() const
{
	return *m_template;
}

ParticleAppearance::Emitters const & ParticleAppearance::getEmitters() const
{
	return m_emitters;
}

int32 ParticleAppearance::getSeed() const
{
	return m_seed;
}

RandomGenerator & ParticleAppearance::getRandomGenerator()
{
	return m_randomGenerator;
}

bool ParticleAppearance::isKilled() const
{
	return m_killed;
}

bool ParticleAppearance::repeats() const
{
	return m_repeats;
}

float ParticleAppearance::getTime() const
{
	return m_time;
}

int ParticleAppearance::getLoopCount() const
{
	return m_loopCount;
}

Sphere const & ParticleAppearance::getExtentSphere() const
{
	return m_extent->getSphere();
}

std::shared_ptr<Object> ParticleAppearance::getRoot() const
{
	return m_root.lock();
}

// ======================================================================

void ParticleAppearance::alterBody(float const elapsedSeconds)
{
	// Example: 0.05 s at speedScale 2 gives a dt of 0.1; 1.5 s gives 0 however large the scale.
	float dt = (elapsedSeconds > cms_longestFrame ? 0.0f : elapsedSeconds) * m_template->getSpeedScale();
	// Not a number, or back past the start of the pass, is no time at all.
	if (std::isnan(dt) || m_time + dt < 0.0f)
		dt = 0.0f;
	// Reached only when dt is negative but m_time + dt stays at or above 0. Example: m_time 3 and
	// dt -1 give dt = 2; the pass restarts at 0 with the original seed, and m_time ends at 2
	// unless ramp-up is added below.
	if (dt < 0.0f)
	{
		// Played again from the start of the pass up to the earlier time.
		dt += m_time;
		m_loopCount = 0;
		m_randomGenerator.setSeed(m_seed);
		m_killed = false;
		restartPass();
	}

	// The first pass waits the start time and later ones the loop delay; m_loopCount here is the
	// count before this frame's possible increment.
	float const delay = m_loopCount > 0 ? m_template->getLoopDelay() : m_template->getStartTime();
	float const rampUpTime = m_template->getRampUpTime();
	// Example: delay 0.5, ramp-up 2, m_time 0.4 and dt 0.2. The frame crosses the delay, so dt
	// becomes 2.2 and m_time 2.6. The flag keeps this to once per pass, and restartPass clears it.
	if (m_time + dt > delay && rampUpTime > 0.0f && !m_rampUpApplied)
	{
		dt += rampUpTime;
		m_rampUpApplied = true;
	}

	m_time += dt;
	// When every emitter has finished, the pass ends. A new one starts if the template loops for
	// ever or another pass remains, and the pass is counted either way, so after the last pass
	// m_loopCount equals the maximum and the check below stops all further work.
	if (areEmittersFinished())
	{
		if (m_template->isLoopingForever() || m_loopCount + 1 < m_template->getMaximumNumberOfLoops())
			restartPass();
		countPass(m_loopCount);
	}
	// Past the last pass no emitter runs, queued emissions stay queued and the extent keeps its
	// last sphere.
	if (!m_template->isLoopingForever() && m_loopCount >= m_template->getMaximumNumberOfLoops())
		return;
	// Example without ramp-up: delay 0.5, m_time was 0.4 and dt is 0.2. m_time is now 0.6, and the
	// emitters get 0.1 instead of 0.2.
	if (m_time > delay)
	{
		// Only the time past the delay counts in the frame that crosses it.
		float const emitterElapsed = m_time - dt < delay ? m_time - delay : dt;
		for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
			static_cast<void>(emitter->alter(emitterElapsed));
	}

	emitPending();
	computeExtent();
}

void ParticleAppearance::restartPass()
{
	// Restarting a pass leaves m_loopCount and the generator alone; onReset and the
	// backwards-frame branch reset those first.
	m_time = 0.0f;
	m_rampUpApplied = false;
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
		emitter->restart();
}

// No emitters count as all finished.
bool ParticleAppearance::areEmittersFinished() const
{
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
		if (!emitter->isFinished())
			return false;
	return true;
}

void ParticleAppearance::emitPending()
{
	// The same mutex as onEmit guards the queue. It is held for the whole drain, so no transform
	// can be appended midway and then cleared without being emitted.
	LockGuard<Mutex> const lock(m_mutex);
	if (m_pendingEmissions.empty())
		return;
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
	{
		// Every emitter is asked to emit at every transform, so n transforms on e emitters ask for
		// n×e particles; each emitter reports its dropped emissions after its batch.
		for (Transform const & transform : m_pendingEmissions)
			emitter->emitAt(transform);
		emitter->reportDroppedEmissions();
	}
	m_pendingEmissions.clear();
}

// Every emitter's bounds in the owner's space, joined in emitter order.
void ParticleAppearance::computeExtent()
{
	Sphere extent(Vector::zero, cms_emptyExtentRadius);
	// Tells joinBounds whether any emitter has contributed yet; with no emitters the extent stays
	// the 0.1-radius sphere at the origin.
	bool noneYet = true;
	Object const * const owner = getOwner();
	Transform const & ownerToWorld = owner ? owner->getTransform_o2w() : Transform::identity;
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
	{
		Sphere const & bounds = emitter->getBounds();
		Vector centre = bounds.getCentre();
		switch (emitter->getParticleSpace())
		{
		case AppearanceEmitterTemplate::PS_world:
			// World-space bounds are brought into the owner's space by the inverse of the owner's
			// object-to-world transform.
			centre = ownerToWorld.rotateTranslate_p2l(centre);
			break;
		case AppearanceEmitterTemplate::PS_object:
			break;
		default:
			// Every other particle space is treated as relative to the emitter's own transform,
			// which carries the centre into the owner's space.
			centre = emitter->getTransform().rotateTranslate_l2p(centre);
			break;
		}
		ParticleEmitter::joinBounds(extent, noneYet, centre, bounds.getRadius());
	}
	m_extent->setSphere(extent);
}

void ParticleAppearance::addEmitter(AppearanceEmitterTemplate const & emitterTemplate)
{
	// Appended at the end, so the emitters keep the order in which their templates were added;
	// onRemovedEmitterTemplate indexes into that order.
	m_emitters.push_back(std::make_unique<ParticleEmitter>(*this, emitterTemplate));
}

// ======================================================================

void ParticleAppearance::onReset()
{
	// Unlike a backwards frame, a reset does not replay up to an earlier time: the effect starts
	// over at pass time 0.
	m_loopCount = 0;
	m_randomGenerator.setSeed(m_seed);
	m_killed = false;
	restartPass();
}

void ParticleAppearance::onKill()
{
	// The flag stays set until onReset or a backwards frame clears it.
	m_killed = true;
	for (std::unique_ptr<ParticleEmitter> const & emitter : m_emitters)
		emitter->kill();
}

void ParticleAppearance::onEmit(Transform const & transform)
{
	LockGuard<Mutex> const lock(m_mutex);
	// The cap counts transforms waiting since the last drain. The warning flag is never cleared,
	// so only the first overflow in the appearance's life is reported.
	if (static_cast<int>(m_pendingEmissions.size()) >= cms_maximumPendingEmissions)
	{
		if (!m_warnedPendingDropped)
		{
			m_warnedPendingDropped = true;
			WARNING(true, ("ParticleAppearance: %s: more than %d emissions asked in one frame; the rest are dropped", getAppearanceTemplateName().getString(), cms_maximumPendingEmissions));
		}
		return;
	}
	m_pendingEmissions.push_back(transform);
}

void ParticleAppearance::onAddedEmitterTemplate(AppearanceEmitterTemplate const & emitterTemplate)
{
	addEmitter(emitterTemplate);
	// While in the world the emitter hears its root as the others do, and starts at once.
	std::shared_ptr<Object> const root = m_root.lock();
	if (!root)
		return;
	// addEmitter has just appended it, so back() is the new emitter.
	ParticleEmitter & emitter = *m_emitters.back();
	emitter.subscribeToTargetEvents(*root);
	// For a root not yet in the world the emitter only subscribes; placing and restarting wait for
	// addToWorld.
	if (!root->isInWorld())
		return;
	emitter.placeInWorld();
	emitter.restart();
}

void ParticleAppearance::onRemovedEmitterTemplate(int const index)
{
	// An out-of-range index changes nothing beyond the warning.
	if (index < 0 || index >= static_cast<int>(m_emitters.size()))
	{
		WARNING(true, ("ParticleAppearance: %s: no emitter %d to remove (%d emitters)", getAppearanceTemplateName().getString(), index, static_cast<int>(m_emitters.size())));
		return;
	}
	Emitters::iterator const removed = m_emitters.begin() + index;
	// Unsubscribed before the erase, so the root never keeps a handler on a destroyed emitter.
	if (std::shared_ptr<Object> const root = m_root.lock())
		(*removed)->unsubscribeFromTargetEvents(*root);
	m_emitters.erase(removed);
}

// ======================================================================

ParticleAppearance::ParticleAppearanceAlterTask::ParticleAppearanceAlterTask(ParticleAppearance & appearance) :
	Task(),
	m_appearance(appearance),
	m_elapsedSeconds(0.0f)
{
}

void ParticleAppearance::ParticleAppearanceAlterTask::setElapsedSeconds(float const elapsedSeconds)
{
	m_elapsedSeconds = elapsedSeconds;
}

// Runs the same alterBody as the direct path, with the time setElapsedSeconds stored last.
void ParticleAppearance::ParticleAppearanceAlterTask::run()
{
	m_appearance.alterBody(m_elapsedSeconds);
}
